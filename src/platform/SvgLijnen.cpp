/*
 * Joins line segments at their ends and writes each chain as one element once it is fixed. A line
 * tries the current polyline, then the other open ones, and only then begins a new one. Circles
 * wait until the next line or sluit settles whether they go beneath or above the current polyline.
 * While circles wait, that polyline is the only one open.
 */
#include "platform/SvgLijnen.h"

#include "platform/SvgTekst.h"

using svg_tekst::attribuut;
using svg_tekst::getal;

// punten is never empty, as a polyline begins with two points. The ends are compared as exact
// doubles.
bool SvgLijnen::Polylijn::verleng(Plek a, Plek b)
{
    if (a == b)  // a line of no length adds nothing to a polyline it touches
        return punten.back() == a || punten.front() == a;
    // Dot (3,3) with line (3,3)-(5,3) becomes two points, not three.
    if (punten.size() == 2 && punten[0] == punten[1] && (a == punten[0] || b == punten[0])) {
        punten = {a, b};  // a dot becomes the line that begins or ends on it
        return true;
    }
    // A line fits in either direction: (0,0),(1,0) with line (2,0)-(1,0) grows to (2,0).
    if (punten.back() == a)
        punten.push_back(b);
    else if (punten.back() == b)
        punten.push_back(a);
    else if (punten.front() == b)
        punten.push_front(a);
    else if (punten.front() == a)
        punten.push_front(b);
    else
        return false;
    return true;
}

// A single line stays a <line>; more make a <polyline> with round joins,
// which fill the corners as the separate lines on screen do.
std::string SvgLijnen::svg_element(const std::string& stijl, const std::deque<Plek>& punten)
{
    if (punten.size() == 2)
        return "<line" + attribuut("x1", punten[0].x) + attribuut("y1", punten[0].y) + attribuut("x2", punten[1].x) +
               attribuut("y2", punten[1].y) + stijl + "/>";
    std::string lijst;
    for (const Plek& p : punten) {
        if (!lijst.empty())
            lijst += ' ';
        lijst += getal(p.x) + ',' + getal(p.y);
    }
    return "<polyline" + attribuut("points", lijst) + attribuut("fill", std::string("none")) + stijl +
           attribuut("stroke-linejoin", std::string("round")) + "/>";
}

bool SvgLijnen::verleng_huidige(Plek a, Plek b, const std::string& stijl)
{
    if (huidige_ < 0)
        return false;
    Polylijn& p = open_[static_cast<std::size_t>(huidige_)];
    return p.stijl == stijl && p.verleng(a, b);
}

void SvgLijnen::lijn(double x1, double y1, double x2, double y2, const std::string& stijl,
                     std::vector<std::string>& uit)
{
    const Plek a{x1, y1}, b{x2, y2};
    if (verleng_huidige(a, b, stijl)) {
        // The polyline is still unwritten, so circles put in uit now end up beneath it.
        uit.insert(uit.end(), wachtend_.begin(), wachtend_.end());
        wachtend_.clear();
        return;
    }
    // This empties open_ too, so the search below finds nothing and a new polyline begins above
    // the circles.
    if (!wachtend_.empty())
        sluit(uit);
    // Newest first, so of several that fit the latest grows.
    for (std::size_t i = open_.size(); i-- > 0;) {
        if (open_[i].stijl == stijl && open_[i].verleng(a, b)) {
            huidige_ = static_cast<std::ptrdiff_t>(i);
            return;
        }
    }
    // Erasing the front shifts the indices; huidige_ is set anew below.
    if (open_.size() >= meeste_open) {
        uit.push_back(element(open_.front()));
        open_.erase(open_.begin());
    }
    open_.push_back({stijl, {a, b}});
    huidige_ = static_cast<std::ptrdiff_t>(open_.size()) - 1;
}

// The polylines other than the current one were drawn before the circle.
void SvgLijnen::cirkel(std::string element, std::vector<std::string>& uit)
{
    if (open_.empty()) {
        uit.push_back(std::move(element));
        return;
    }
    sluit_behalve_huidige(uit);
    wachtend_.push_back(std::move(element));
}

void SvgLijnen::sluit_behalve_huidige(std::vector<std::string>& uit)
{
    std::vector<Polylijn> blijft;
    for (std::size_t i = 0; i < open_.size(); ++i) {
        if (static_cast<std::ptrdiff_t>(i) == huidige_)
            blijft.push_back(std::move(open_[i]));
        else
            uit.push_back(element(open_[i]));
    }
    open_ = std::move(blijft);
    // The one kept has moved to index 0.
    huidige_ = open_.empty() ? -1 : 0;
}

void SvgLijnen::sluit(std::vector<std::string>& uit)
{
    schrijf(uit);
    wis();
}

// Changes nothing here, so a drawing can be written out halfway and then go on.
void SvgLijnen::schrijf(std::vector<std::string>& uit) const
{
    for (const Polylijn& p : open_)
        uit.push_back(element(p));
    uit.insert(uit.end(), wachtend_.begin(), wachtend_.end());
}

void SvgLijnen::wis()
{
    open_.clear();
    huidige_ = -1;
    wachtend_.clear();
}
