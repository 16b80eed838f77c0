// "&Afgeleiden" and "K&rommingskam": views of the curve's derivatives, no
// change of the curve and no version.
#include "analyse/Gewichtsbollen.h"
#include "analyse/Krommingskam.h"
#include "curve/KrommeWaarde.h"
#include "editor/AfgeleidenBeeld.h"
#include "editor/BollenBeeld.h"
#include "editor/KamBeeld.h"
#include "editor/Tolvane.h"

void Tolvane::mntBeeldAfgeleiden_Click()
{
    afgeleidenstat_ = !afgeleidenstat_;
    if (!afgeleidenstat_)
        statusregel_.afgeleide({});
    else
        volg_analyse(std::nullopt);
    status.menu(Menu::mntBeeldAfgeleiden).checked = afgeleidenstat_;
    Doek_Paint();
}

void Tolvane::mntBeeldKrommingskam_Click()
{
    kamstat_ = !kamstat_;
    status.menu(Menu::mntBeeldKrommingskam).checked = kamstat_;
    Doek_Paint();
}

void Tolvane::mntBeeldGewichtsbollen_Click()
{
    bollenstat_ = !bollenstat_;
    status.menu(Menu::mntBeeldGewichtsbollen).checked = bollenstat_;
    Doek_Paint();
}

// A view that is on can always be switched off, also without a curve.
void Tolvane::zet_analyse_menus()
{
    const bool kromme = kromme_getekend();
    status.menu(Menu::mntBeeldAfgeleiden).enabled = kromme || afgeleidenstat_;
    status.menu(Menu::mntBeeldAfgeleiden).checked = afgeleidenstat_;
    status.menu(Menu::mntBeeldKrommingskam).enabled = kromme || kamstat_;
    status.menu(Menu::mntBeeldKrommingskam).checked = kamstat_;
    status.menu(Menu::mntBeeldGewichtsbollen).enabled = kromme || bollenstat_;
    status.menu(Menu::mntBeeldGewichtsbollen).checked = bollenstat_;
}

double Tolvane::analyse_parameter() const
{
    if (const std::optional<double> vast = deboor_stappen_.vast())
        return *vast;
    const KnoopVector& vec = kromme_.vec;
    const int k = kromme_.c.orde;
    if (muis_t_ || k < 1)
        return muis_t_.value_or(0);
    return (vec.knoop(k - 1) + vec.knoop(kromme_.c.graad() + 1)) / 2;
}

bool Tolvane::volg_analyse(std::optional<double> t)
{
    const bool verschoven = t && t != muis_t_;
    if (t)
        muis_t_ = t;
    if (!kromme_getekend())
        return false;
    if (afgeleidenstat_) {
        const AfgeleidenBeeld beeld(als_kromme(kromme_), stijl_);
        statusregel_.afgeleide(beeld.statustekst(analyse_parameter(), beeld.vangst(doek())));
    }
    return verschoven && (afgeleidenstat_ || bollenstat_) && !deboor_stappen_.vast();
}

void Tolvane::teken_analyse()
{
    if (!kromme_getekend() || !(afgeleidenstat_ || kamstat_ || bollenstat_))
        return;
    const Kromme kromme = als_kromme(kromme_);
    if (bollenstat_)
        BollenBeeld::teken(doek(), kromme_, stijl_, analyse::aandelen(kromme, analyse_parameter()));
    if (kamstat_)
        teken_krommingskam(doek(), analyse::krommingskam(kromme), stijl_);
    if (afgeleidenstat_) {
        const AfgeleidenBeeld beeld(kromme, stijl_);
        beeld.teken_naden(doek());
        beeld.teken(doek(), analyse_parameter());
    }
}

// Beside the cursor of the basis-function window, the disks' shares.
void Tolvane::schrijf_aandelen(Tekenvlak& vlak)
{
    if (!bollenstat_ || !kromme_getekend())
        return;
    const double t = analyse_parameter();
    BollenBeeld::schrijf_bij_cursor(vlak, kromme_, stijl_, t, analyse::aandelen(als_kromme(kromme_), t));
}
