/*
 * Builds a one-page PDF in memory. PdfInhoud first turns the boxes into drawing operators, circle
 * forms and opacities; the objects are then written one after another. Objects refer to each other
 * by numbers that follow from the order of the calls in pdf_pagina, so adding or moving a call
 * shifts the references after it. The writer notes where each object begins, and sluit makes the
 * cross-reference table from that.
 */
#include "platform/PdfPagina.h"

#include <cmath>
#include <cstdio>

#include "platform/PdfGetal.h"
#include "platform/PdfInhoud.h"

using pdf_tekst::getal;

namespace {

// The objects of the file in order, with the byte offset of each.
class PdfSchrijver {
public:
    PdfSchrijver() { uit_ = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n"; }
    // Object number nummer (1, 2, ... in order) with its dictionary.
    void object(const std::string& woordenboek)
    {
        // Taken before anything is appended, so the offset points at the object's number; the new
        // size of plekken_ is that number, 1 for the first.
        plekken_.push_back(uit_.size());
        uit_ += std::to_string(plekken_.size()) + " 0 obj\n" + woordenboek + "\nendobj\n";
    }
    // The dictionary comes in without its closing brackets, because its length and filter are
    // known only after packing.
    void stroom(std::string woordenboek, const std::string& inhoud, const PdfInpakker& inpakken)
    {
        std::string ingepakt;
        // An empty inpakken counts as false, and a refused packing writes inhoud as it is.
        const bool gepakt = inpakken && inpakken(inhoud, ingepakt);
        const std::string& bytes = gepakt ? ingepakt : inhoud;
        woordenboek += " /Length " + std::to_string(bytes.size()) + (gepakt ? " /Filter /FlateDecode" : "") + " >>";
        plekken_.push_back(uit_.size());
        uit_ += std::to_string(plekken_.size()) + " 0 obj\n" + woordenboek + "\nstream\n";
        uit_ += bytes;
        uit_ += "\nendstream\nendobj\n";
    }
    // Must come last: it moves the buffer out. wortel and info are object numbers.
    std::string sluit(int wortel, int info)
    {
        const std::size_t xref = uit_.size();
        uit_ += "xref\n0 " + std::to_string(plekken_.size() + 1) + "\n0000000000 65535 f \n";
        for (const std::size_t plek : plekken_) {
            char regel[24];
            // Each entry must be exactly 20 bytes, since readers find entry n by multiplying.
            std::snprintf(regel, sizeof regel, "%010zu 00000 n \n", plek);
            uit_ += regel;
        }
        uit_ += "trailer\n<< /Size " + std::to_string(plekken_.size() + 1) + " /Root " + std::to_string(wortel) +
                " 0 R /Info " + std::to_string(info) + " 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
        return std::move(uit_);
    }

private:
    std::string uit_;
    std::vector<std::size_t> plekken_;
};

std::string getal_tekst(double waarde, int decimalen = 2)
{
    std::string uit;
    getal(uit, waarde, decimalen);
    return uit;
}

std::string middelen(const PdfInhoud& inhoud, int eerste_vorm)
{
    std::string uit = "<< /Font << /F1 4 0 R /F2 " + std::to_string(eerste_vorm - 1) + " 0 R >>";
    if (!inhoud.vormen().empty()) {
        uit += " /XObject <<";
        // Form 0 is /C0 in object 8, form 2 is /C2 in object 10, matching the names in the page's
        // drawing.
        for (std::size_t i = 0; i < inhoud.vormen().size(); ++i)
            uit += " /C" + std::to_string(i) + " " + std::to_string(eerste_vorm + static_cast<int>(i)) + " 0 R";
        uit += " >>";
    }
    if (!inhoud.dekkingen().empty()) {
        uit += " /ExtGState <<";
        for (std::size_t i = 0; i < inhoud.dekkingen().size(); ++i)
            uit += " /G" + std::to_string(i) + " << /ca " + getal_tekst(inhoud.dekkingen()[i], 3) + " >>";
        uit += " >>";
    }
    return uit + " >>";
}

}  // namespace

std::string pdf_pagina(const std::vector<const OpnameTekenvlak*>& vlakken, const Vak& gebied,
                       const PdfInpakker& inpakken)
{
    const double breedte = gebied.x2 - gebied.x1, hoogte = gebied.y2 - gebied.y1;
    // The negated comparison also turns away NaN.
    if (!(breedte > 0 && hoogte > 0) || !std::isfinite(breedte) || !std::isfinite(hoogte))
        return {};
    // All boxes are drawn before the page object is written, because middelen needs the final
    // forms and opacities.
    PdfInhoud inhoud(gebied);
    for (const OpnameTekenvlak* v : vlakken)
        if (v)
            inhoud.teken_vlak(*v);

    // 1 catalog, 2 pages, 3 the page, 4 its font, 5 its drawing, 6 the
    // information, 7 the second font, then the circle forms.
    constexpr int eerste_vorm = 8;
    PdfSchrijver pdf;
    pdf.object("<< /Type /Catalog /Pages 2 0 R >>");
    pdf.object("<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
    // An area of 12000 by 9000 twips gives a page of 600 by 450 points.
    pdf.object("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + getal_tekst(breedte / 20, 4) + " " +
               getal_tekst(hoogte / 20, 4) + "] /Resources " + middelen(inhoud, eerste_vorm) + " /Contents 5 0 R >>");
    pdf.object("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");
    pdf.stroom("<<", inhoud.stroom(), inpakken);
    pdf.object("<< /Creator (Tolvane) /Producer (Tolvane) >>");
    pdf.object("<< /Type /Font /Subtype /Type1 /BaseFont /Symbol >>");
    for (const PdfInhoud::Vorm& vorm : inhoud.vormen()) {
        // Radius 45 with a pen of 1 gives half 60, so a box from -60 to 60.
        const std::string h = getal_tekst(vorm.half);
        pdf.stroom("<< /Type /XObject /Subtype /Form /BBox [-" + h + " -" + h + " " + h + " " + h + "]", vorm.inhoud,
                   {});
    }
    return pdf.sluit(1, 6);
}
