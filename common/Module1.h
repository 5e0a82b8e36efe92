#pragma once
// The project variables shared by every window. Every number is a 4-byte
// float, every text a QString; all start at zero or empty. Modes and states
// are texts that take the values named in common/modes.h, one namespace per
// variable (`choixserie::Serie`, `etatsup::Fait`, ...).
#include <QString>

#include "common/modes.h"

struct Module1Vars {
    // Project parameters
    float longueur = 0;          // real length of the fuselage, mm
    float nbsections = 0;        // number of stations, at most 26
    QString commentaire;
    QString nomgenerique;        // at most 6 characters
    QString mauvaisefrappe;      // Oui after a refused key in Text1
    QString touche;

    // Working folder, section files, calculation state
    QString repertoire;
    QString calculfait;          // Non / Oui
    QString enregistrement;      // empty / Enregistre / PasEnregistre
    QString choixserie;          // Serie / Unique
    QString debutserie;
    QString finserie;
    QString fichiersection;
    QString unitetravail;
    QString chemintravail;
    QString unitedest;
    QString chemindest;

    // Geometry of the two views (view units = twips unless stated)
    float xaxe = 0;
    float yaxe = 0;
    float xnez = 0;
    float xqueue = 0;
    float xaxedessus = 0;
    float yaxedessus = 0;
    float echelle = 0;           // mm per view unit
    float pas = 0;
    float pasmm = 0;
    float hauteurvue = 0;
    float topvue = 0;
    float largeurecran = 0;
    float hauteurecran = 0;
    float rapport = 0;
    float largimage = 0;
    float hautimage = 0;
    float largimagedessus = 0;
    float hautimagedessus = 0;
    float rayon = 0;

    // Tracing state
    QString modetrace;           // Axe, Y0, Sup, Inf, empty
    QString modedessus;          // Topaxe, Cote, empty
    QString modeforme;           // MFSUP, MFINF, MFCOTE, empty
    QString etatsup;
    QString etatinf;
    QString etatcote;
    QString etatappui;
    QString vueprofil;
    float clicaxe = 0;
    float clicaxedessus = 0;
    float nsup = 0;
    float ninf = 0;
    float ncote = 0;
    float nbsup = 0;
    float nbinf = 0;
    float xprecsup = 0;
    float yprecsup = 0;
    float xprecinf = 0;
    float yprecinf = 0;
    float xpreccote = 0;
    float ypreccote = 0;
    float numlasso = 0;

    // Support sections and the support-section editor
    float nappui = 0;
    float dernierappui = 0;
    float numappui = 0;
    float absappui = 0;
    float hsup = 0;
    float hinf = 0;
    float demilargeur = 0;
    float echellesection = 0;
    float marge = 0;
    float xprec = 0;
    float yprec = 0;
    float nbpoints = 0;
    QString interpolation;       // Bezier, Lineaire, empty
    QString etatforme;           // Misenforme, empty
    float largimagesection = 0;
    float hautimagesection = 0;

    // 3D view state
    float theta = 0;
    float phi = 0;
    float thetarad = 0;
    float phirad = 0;
    QString style3d;             // Cache, Squelette, empty
    float largeurdessin = 0;
    float hauteurdessin = 0;
    float xmaxdessin = 0;
    float ymaxdessin = 0;

    // Print settings
    QString printformat;
    float indexliste = 0;
    float epaisseurtrait = 0;
    float rgbtrait = 0;

    // Shared scratch
    float compteur = 0;
    float pasboucle = 0;
    float pi = 0;
};

// The one global instance. Tests reset it with `Module1 = Module1Vars{};`.
extern Module1Vars Module1;
