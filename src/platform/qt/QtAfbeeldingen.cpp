#include "platform/qt/QtAfbeeldingen.h"

#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <limits>

#include "platform/PdfPagina.h"

namespace {

// The zlib stream of the page's drawing. qCompress puts the length before
// it in four bytes, which a PDF's deflated stream does not have. The fastest
// level, as the drawing is tens of megabytes at the limits (it still shrinks
// some twenty times).
bool inpakken(const std::string& in, std::string& uit)
{
    if (in.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        return false;
    const QByteArray gepakt = qCompress(reinterpret_cast<const uchar*>(in.data()), static_cast<int>(in.size()), 1);
    if (gepakt.size() <= 4)
        return false;
    uit.assign(gepakt.constData() + 4, static_cast<std::size_t>(gepakt.size() - 4));
    return true;
}

}  // namespace

std::vector<unsigned char> QtAfbeeldingen::pdf(const std::vector<const OpnameTekenvlak*>& vlakken, const Vak& gebied)
{
    const std::string bytes = pdf_pagina(vlakken, gebied, inpakken);
    return {bytes.begin(), bytes.end()};
}

bool QtAfbeeldingen::naar_klembord(const std::vector<unsigned char>& png, const std::string& svg)
{
    QClipboard* klembord = QGuiApplication::clipboard();
    const QImage beeld = QImage::fromData(png.data(), static_cast<int>(png.size()), "PNG");
    if (!klembord || beeld.isNull())
        return false;
    auto* gegevens = new QMimeData;
    gegevens->setImageData(beeld);
    gegevens->setData(QStringLiteral("image/svg+xml"), QByteArray::fromStdString(svg));
    klembord->setMimeData(gegevens);
    return true;
}
