#pragma once

#include <QDir>
#include <QStandardPaths>

// Whether the test runs in the private session of tests/harness/with-servers:
// tests that write settings or autostart entries must never reach the
// developer's own HOME when started by hand.
inline bool inPrivateTestSession()
{
    const QString session = qEnvironmentVariable("THRUMWICKS_TEST_SESSION");
    if (session.isEmpty())
        return false;
    const QString root = QDir::cleanPath(session) + u'/';
    const auto inside = [&root](QStandardPaths::StandardLocation location) {
        return (QDir::cleanPath(QStandardPaths::writableLocation(location)) + u'/').startsWith(root);
    };
    return inside(QStandardPaths::HomeLocation) && inside(QStandardPaths::GenericConfigLocation);
}
