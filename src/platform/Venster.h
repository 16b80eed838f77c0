#pragma once

// A window as the program logic sees it: sizes in twips.
class Venster {
public:
    virtual ~Venster() = default;
    virtual double client_breedte() const = 0;
    virtual double client_hoogte() const = 0;
    // Outer size, the frame included.
    virtual double buiten_breedte() const = 0;
    virtual double buiten_hoogte() const = 0;
    virtual void zet_buiten_breedte(double twips) = 0;
    virtual bool gemaximaliseerd() const = 0;
    // Closes (unloads) the window.
    virtual void sluit() = 0;
};
