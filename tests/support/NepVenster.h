#pragma once
#include "platform/Venster.h"

// A window of fixed size in twips.
class NepVenster : public Venster {
public:
    double client_b = 9210, client_h = 7620;
    double rand_b = 120, rand_h = 1200;  // frame, menu bar and toolbar around the client area
    bool maximaal = false;
    int gesloten = 0;

    double client_breedte() const override { return client_b; }
    double client_hoogte() const override { return client_h; }
    double buiten_breedte() const override { return client_b + rand_b; }
    double buiten_hoogte() const override { return client_h + rand_h; }
    void zet_buiten_breedte(double twips) override { client_b = twips - rand_b; }
    bool gemaximaliseerd() const override { return maximaal; }
    void sluit() override { ++gesloten; }
};
