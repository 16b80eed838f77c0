#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "editor/Beeldwoorden.h"
#include "storage/CurveBestand.h"

// One step of a lesson: a curve, the views that explain it and a caption.
struct LesStap {
    std::string bestand;  // the curve file's name inside the lesson folder
    Beelden beeld;
    std::string bijschrift;
    CurveGegevens curve;
};

// A lesson is a folder NAAM.les holding the curve files of its steps and
// les.txt (UTF-8), one line a step:
//
//   name of the curve file <tab> view words <tab> caption
//
// The caption may be left out; empty lines and lines that begin with '#'
// are passed over.
struct Les {
    static constexpr const char* tekstbestand = "les.txt";
    static constexpr const char* extensie = ".les";

    std::vector<LesStap> stappen;
};

// The lines of les.txt into steps (the curves still empty). Empty on
// success, otherwise the Dutch reason naming the line; uit is then untouched.
std::string ontleed_lestekst(const std::string& tekst, std::vector<LesStap>& uit);
// The text of les.txt for these steps; tabs and line ends in a caption become spaces.
std::string maak_lestekst(const std::vector<LesStap>& stappen);

// Reads a lesson folder whole, every step's curve included, so that playing
// it never meets a bad file. Empty on success, else the reason (uit untouched).
std::string lees_les(const std::filesystem::path& map, Les& uit);
// Writes the lesson into map, the steps' files named 1.tvk, 2.tvk, ...; a
// folder that is there is replaced only once the new one is whole. Empty on
// success, else the reason (what was there stays).
std::string schrijf_les(const std::filesystem::path& map, const Les& les);
