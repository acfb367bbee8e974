// Small helpers shared by the board tests.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cerrno>
#include <cstring>
#include <iconv.h>
#include <optional>
#include <vector>

#include "board.h"
#include "names.h"
#include "recording_platform.h"

namespace testutil {

// A fresh recording platform with the window's events bound and an empty log.
inline void freshBoard()
{
    rec::reset();
    LoadStartWindow(names::kWindow, BoundEvents, BoundEventCount);
    rec::clearLog();
}

// One line per operation, without its time: "write 标签EX1 Caption 子".
inline QString describe(const rec::Op &op)
{
    QString line = QString::fromStdString(op.kind);
    for (const std::string *part : {&op.control, &op.property, &op.value}) {
        if (!part->empty())
            line += QLatin1Char(' ') + QString::fromStdString(*part);
    }
    return line;
}

inline QStringList describe(const std::vector<rec::Op> &ops)
{
    QStringList lines;
    for (const rec::Op &op : ops)
        lines << describe(op);
    return lines;
}

inline QString write(const char *control, const char *property, const QString &value)
{
    return QStringLiteral("write %1 %2 %3").arg(QString::fromUtf8(control), QString::fromUtf8(property), value);
}

inline QString write(const char *control, const char *property, int value)
{
    return write(control, property, QString::number(value));
}

// A caption write of the empty text: nothing follows the property name.
inline QString clear(const char *control)
{
    return QStringLiteral("write %1 %2").arg(QString::fromUtf8(control), QString::fromUtf8(names::kCaption));
}

inline QString delay(int ms)
{
    return QStringLiteral("delay %1").arg(ms);
}

// The text converted from UTF-8 to GBK, without a closing NUL; nothing if
// some character has no GBK form.
inline std::optional<QByteArray> toGbk(const char *text)
{
    iconv_t cd = iconv_open("GBK", "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    QByteArray in(text);
    QByteArray out(in.size() * 2 + 8, '\0');
    char *src = in.data();
    char *dst = out.data();
    size_t srcLeft = size_t(in.size());
    size_t dstLeft = size_t(out.size());
    const size_t done = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    iconv_close(cd);
    if (done == size_t(-1) || srcLeft != 0)
        return std::nullopt;
    out.truncate(out.size() - qsizetype(dstLeft));
    return out;
}

} // namespace testutil
