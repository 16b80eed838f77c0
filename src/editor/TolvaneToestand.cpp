/*
 * Binds the editor's state to its surroundings.
 */
#include "editor/TolvaneToestand.h"

#include "settings/Kleurtjes.h"
#include "wavelet/Wavelet.h"

// Initialisers read omgeving_, the first member declared, not the moved-from parameter.
TolvaneToestand::TolvaneToestand(TolvaneOmgeving omgeving)
    : omgeving_(std::move(omgeving)),
      gewichten_(kromme_.gewichten, stijl_, omgeving_.gewichten_doek, omgeving_.gewichten_venster),
      doek_(&omgeving_.Doek),
      meng_(&omgeving_.meng)
{}

// Defaulted here, where unique_ptr sees Kleurtjes and Wavelet complete.
TolvaneToestand::~TolvaneToestand() = default;
