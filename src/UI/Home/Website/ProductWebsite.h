#pragma once

#include <QUrl>

// The product's website, fixed when the program is built (THRUMWICKS_WEBSITE_URL);
// empty when the build names none.
QUrl productWebsiteURL();
