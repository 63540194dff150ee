#include "UI/Shared/PercentText.h"

#include <algorithm>
#include <cmath>

QString percentText(double volume)
{
    // Clamped before the conversion, which is undefined for values an integer
    // cannot hold; the product stays in double precision, so 0.29 reads 28%.
    const double clamped = std::isnan(volume) ? 0.0 : std::clamp(volume, 0.0, 1.0);
    const auto percent = static_cast<qint64>(clamped * 100.0);
    return QString::number(percent) + u'%';
}
