// SqlCodes: the shared fixed codes (document types, statement groups) written into SQL text by
// name. They are the program's own constants, never typed input, so they go into the text as
// literals, as `Cancel = 0` does, and the bound parameters of a statement keep their order.
#pragma once

#include <QString>
#include <QStringList>
#include <initializer_list>

namespace kevra {

// "11, 31, 32" for an IN list, or one code alone.
inline QString sqlCodes(std::initializer_list<int> codes)
{
    QStringList parts;
    for (int code : codes)
        parts << QString::number(code);
    return parts.join(QStringLiteral(", "));
}

} // namespace kevra
