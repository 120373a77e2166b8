// SPDX-FileCopyrightText: 2026 The tramela developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the program's icon from the same drawing the window uses, each
// pixel a square of whole pixels: as a PNG of one size, or as a Windows
// icon (.ico) holding several.
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QSaveFile>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "window/icon.xpm"

namespace {

void put16(QByteArray &out, int value)
{
    out.append(static_cast<char>(value & 0xff)).append(static_cast<char>((value >> 8) & 0xff));
}

void put32(QByteArray &out, qint64 value)
{
    put16(out, static_cast<int>(value & 0xffff));
    put16(out, static_cast<int>((value >> 16) & 0xffff));
}

// Up to 255 pixels, a device-independent bitmap, which every version of
// Windows reads: the colours bottom row first, then a mask of one bit a
// pixel, all transparent through the colours' own alpha.
QByteArray bitmap(const QImage &image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QByteArray out;
    put32(out, 40);
    put32(out, argb.width());
    put32(out, argb.height() * 2);
    put16(out, 1);
    put16(out, 32);
    for (int i = 0; i < 6; ++i)
        put32(out, 0);
    for (int y = argb.height() - 1; y >= 0; --y)
        out.append(reinterpret_cast<const char *>(argb.constScanLine(y)), argb.width() * 4);
    const int maskRow = (argb.width() + 31) / 32 * 4;
    out.append(QByteArray(maskRow * argb.height(), '\0'));
    return out;
}

// 256 pixels, as a PNG, as Windows reads them from Vista on.
QByteArray png(const QImage &image)
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    // In 32 bits, as the icon's directory says.
    image.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG");
    return out;
}

QByteArray icon(const std::vector<QImage> &images)
{
    std::vector<QByteArray> data;
    data.reserve(images.size());
    for (const QImage &image : images)
        data.push_back(image.width() < 256 ? bitmap(image) : png(image));
    QByteArray out;
    put16(out, 0);
    put16(out, 1);
    put16(out, static_cast<int>(images.size()));
    qint64 offset = 6 + 16 * static_cast<qint64>(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const int side = images[i].width() < 256 ? images[i].width() : 0;
        out.append(static_cast<char>(side)).append(static_cast<char>(side));
        out.append('\0').append('\0');
        put16(out, 1);
        put16(out, 32);
        put32(out, data[i].size());
        put32(out, offset);
        offset += data[i].size();
    }
    for (const QByteArray &d : data)
        out.append(d);
    return out;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: icon_png OUTPUT.png SIZE | icon_png OUTPUT.ico SIZE...\n");
        return 2;
    }
    const QImage drawing(tramela_icon_xpm);
    if (drawing.isNull())
        return 1;
    std::vector<QImage> images;
    for (int i = 2; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size <= 0 || size > 256 || size % drawing.width() != 0)
            return 1;
        images.push_back(drawing.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }
    const QString output = QString::fromLocal8Bit(argv[1]);
    if (!output.endsWith(QLatin1String(".ico")))
        return images.size() == 1 && images.front().save(output, "PNG") ? 0 : 1;
    QSaveFile file(output);
    return file.open(QIODevice::WriteOnly) && file.write(icon(images)) >= 0 && file.commit() ? 0 : 1;
}
