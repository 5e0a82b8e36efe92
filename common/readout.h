#pragma once
// The read-outs and labels in mm: two decimals with the point.
#include <QString>

namespace readout {

// Two decimals with the point, as every mm read-out of the program shows;
// a value that rounds to zero reads "0.00", never "-0.00".
inline QString twoDecimals(double v)
{
    QString t = QString::number(v, 'f', 2);
    if (t == QLatin1String("-0.00"))
        t = QStringLiteral("0.00");
    return t;
}

} // namespace readout
