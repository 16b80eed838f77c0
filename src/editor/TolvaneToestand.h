#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bezier/Beeld.h"
#include "blossom/BlossomFunctie.h"
#include "blossom/KrommeTekenaar.h"
#include "blossom/KrommeZoeker.h"
#include "curve/KrommeToestand.h"
#include "editor/Aanwijzing.h"
#include "editor/BasisVenster.h"
#include "editor/Beeldexport.h"
#include "editor/BeeldOpties.h"
#include "editor/CommandoStatus.h"
#include "editor/DeBoorStapper.h"
#include "editor/DeBoorVolger.h"
#include "editor/Doekbeeld.h"
#include "editor/DoekBedekking.h"
#include "editor/Kleuring.h"
#include "editor/Knopenmenu.h"
#include "editor/KrommeDocument.h"
#include "editor/Leerinstrumenten.h"
#include "editor/LesBediening.h"
#include "editor/Presentatiegrootte.h"
#include "editor/ProgrammaMappen.h"
#include "editor/Slepen.h"
#include "editor/StatusRegel.h"
#include "editor/StrookLaag.h"
#include "editor/TolvaneOmgeving.h"
#include "editor/Versiemap.h"
#include "editor/Zichtbediening.h"
#include "geometry/TekenStijl.h"
#include "platform/Dialogen.h"
#include "platform/Omvang.h"
#include "platform/OpnameTekenvlak.h"
#include "platform/Tekenvlak.h"
#include "weights/GewichtenForm.h"

class Kleurtjes;
class Wavelet;

// What the editor holds: its surroundings, the document, the objects that
// draw and search the curve, the views, the objects that own a group of the
// state (the view, the presentation size, the export, the version folder,
// the lessons), the modes and the drags; and the read-only face of that
// state that the shell and tests use. The editor (Tolvane) is built on it
// and holds the handlers that change it.
class TolvaneToestand {
public:
    // State the shell and tests read.
    bool afgesloten() const { return afgesloten_; }
    bool knopenstat() const { return beeld_.knopen; }
    bool bezierstat() const { return beeld_.bezier; }
    bool segmentenstat() const { return kleuring_.segmentenstat(); }
    bool controlestat() const { return kleuring_.controlestat(); }
    bool sleepdetail() const { return beeld_.sleepdetail; }
    bool poolvormstat() const { return beeld_.poolvormen; }
    bool deboorstat() const { return beeld_.deboor; }
    bool verwijdermodus() const { return verwijdermodus_; }
    const Leerinstrumenten& instrumenten() const { return instrumenten_; }
    // The parameter the instruments' views show (Leerinstrumenten::parameter).
    double instrumentparameter() const
    {
        return instrumenten_.parameter(kromme(), deboor_stappen_.vast(), beeld_.deboor ? deboor_.t() : std::nullopt);
    }
    // The curve before the last refinement command, while no change followed.
    const VorigeKromme& vorige_kromme() const { return doc_.vorige(); }
    // The wavelet details of the curve shown, and of the versions.
    const VersieDetails& details() const { return doc_.details(); }
    // The parameter of the de Boor triangle: the last one under the mouse.
    std::optional<double> deboor_t() const { return deboor_.t(); }
    const DeBoorStapper& deboor_stappen() const { return deboor_stappen_; }
    const BasisVenster& basisvenster() const { return basis_; }
    // Where the labels of the last drawing of the canvas lie, in its pixels.
    const std::vector<Vak>& labelvakken() const { return labelvakken_; }
    bool basisstat() const { return basis_.aan; }
    bool live_slepen() const { return beeld_.live_slepen; }
    bool presentatie() const { return presentatie_.aan(); }
    double presentatiefactor() const { return presentatie_.factor(); }
    bool segment() const { return doc_.invoegmodus(); }
    bool mengstat() const { return beeld_.meng; }
    bool gewichtstat() const { return gewichten_.gewichtstat; }
    const ProgrammaMappen& mappen() const { return omgeving_.mappen; }
    GewichtenForm& gewichten() { return gewichten_; }
    BestandsKeuze& bestandskeuze() { return CD_; }
    BestandsKeuze& exportkeuze() { return export_.keuze(); }

    // The model, read only, for the shell and tests.
    const KrommeToestand& kromme() const { return doc_.kromme(); }
    const Opslag& opslag() const { return doc_.opslag(); }
    const TekenStijl& stijl() const { return stijl_; }
    const Beeld& bezier() const { return doekbeeld_.bezier(); }
    const StrookMaat& strook() const { return strook_; }
    float stap() const { return stap_; }
    const PuntSlepen& punt_slepen() const { return punt_slepen_; }
    const KnoopSlepen& knoop_slepen() const { return knoop_slepen_; }
    // The lesson played and the one recorded, while there is one.
    const LesSpeler* les() const { return lessen_.speler(); }
    const LesOpname* lesopname() const { return lessen_.opname(); }
    // Tests reach states that no action of a user makes (knots that no
    // longer fit the polygon, a full disk) through these; the shell never does.
    KrommeToestand& kromme_voor_test() { return doc_.kromme(); }
    Opslag& opslag_voor_test() { return doc_.opslag_voor_test(); }

protected:
    explicit TolvaneToestand(TolvaneOmgeving omgeving);
    ~TolvaneToestand();
    TolvaneToestand(const TolvaneToestand&) = delete;
    TolvaneToestand& operator=(const TolvaneToestand&) = delete;

    bool interpoleert() const { return instrumenten_.interpoleren; }
    // The canvas and the panel: the window's boxes, except while a picture
    // of them is drawn elsewhere (an export). Whatever may draw on the
    // canvas takes it through doek(), which forgets the canvas's kept layer.
    Tekenvlak& doek()
    {
        doekbeeld_.vergeet_laag();
        return *doek_;
    }
    Tekenvlak& mengpaneel() { return *meng_; }

    TolvaneOmgeving omgeving_;

    // The curve and its history; what draws and searches the curve, and the style it is drawn in.
    KrommeDocument doc_;
    KrommeToestand& kromme_ = doc_.kromme();
    TekenStijl stijl_;
    StrookMaat strook_;
    StrookLaag strooklaag_;  // the knot strip's last drawing, kept as a layer
    // The blending panel keeps its last drawing the same way: it changes with
    // the knots, the weights, the order, the step, its size and the style,
    // never with the points; only the window's own panel keeps one (an
    // export draws the panel on a copy of its own).
    StrookLaag menglaag_;
    float stap_ = 0.2f;           // parameter step of curve and blending sampling
    std::optional<Menu> detail_;  // the detail item chosen last, which shows marked
    Knopenmenu knopenmenu_;       // what "Knopenvector" and "ZetOrde" keep of the curves before
    BlossomFunctie b_{kromme_};
    KrommeTekenaar tekenaar_{kromme_, stijl_};
    KrommeZoeker zoeker_{b_};
    GewichtenForm gewichten_;
    std::unique_ptr<Wavelet> wav_;

    std::unique_ptr<Kleurtjes> instellingen_;
    Versiemap versiemap_{omgeving_.mappen.schrijf};
    BestandsKeuze CD_;
    Beeldexport export_{omgeving_.afbeeldingen};
    Tekenvlak* doek_ = nullptr;
    Tekenvlak* meng_ = nullptr;
    StatusRegel statusregel_;
    Zichtbediening zicht_;  // the view and its steps
    BeeldOpties beeld_;     // the views and how the canvas is drawn
    Presentatiegrootte presentatie_{omgeving_.voorkeuren};
    DeBoorVolger deboor_;  // the parameter of de Boor's triangle under the mouse
    std::vector<Vak> labelvakken_;
    DeBoorStapper deboor_stappen_;
    BasisVenster basis_;
    Aanwijzing aangewezen_;
    LaatsteKlik laatste_klik_;
    Leerinstrumenten instrumenten_;

    // The modes of a click (the left click's insertion mode is the document's).
    bool verwijdermodus_ = false;  // a right click on the knot strip removes a knot
    Kleuring kleuring_;
    // The view of the canvas: draws it, keeps the Bezier points and its layers.
    Doekbeeld doekbeeld_{kromme_, stijl_, beeld_, b_, tekenaar_, doc_.vorige(), kleuring_};

    Sleepgebaren slepen_;  // the drags going on
    PuntSlepen punt_slepen_;
    KnoopSlepen knoop_slepen_;
    bool afgesloten_ = false;

    LesBediening lessen_;
};
