#pragma once

#include <QString>

// The general number format of the tools: the shortest text that reads back as the value, with
// at most 15 significant digits ("1609.34398", "0.000621371192237334", "212"); very large or very
// small values use an exponent ("1.5E+20").
QString formatGeneral(double value);

// Reads a decimal number as the tools accept it: trimmed, "." as the decimal point. False when the
// text is not a number.
bool readDecimal(const QString &text, double *value);
// Reads a whole number (optional sign, digits only). False when the text is not one or is too long.
bool readWhole(const QString &text, qint64 *value);
