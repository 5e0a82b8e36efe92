/*
 * Reads the sections to print from the working folder into a list. readSingle and readSeries both
 * empty the list and then go through readOne, which tells the user about a file it cannot read and
 * returns false, so one bad file stops the whole print. readSeries also leaves the name of the
 * last station it tried in Module1.fichiersection.
 */
#include "printing/sectionsource.h"

#include "common/Module1.h"
#include "common/records.h"
#include "platform/MessageBox.h"

#include <algorithm>

namespace sectionprint {

namespace {
bool readOne(const QString& name, std::vector<PrintedSection>& out)
{
    PrintedSection s;
    s.name = name;
    const QString file = records::workPath(Module1.repertoire, name);
    if (sectionfile::read(file, s.data) != sectionfile::ReadStatus::Ok) {
        platform::msgBox(QStringLiteral("Le fichier de section ") + name
                             + QStringLiteral(" est absent ou illisible : rien n'est imprimé"),
                         platform::MsgIcon::Exclamation, platform::MsgButtons::Ok,
                         QStringLiteral("Fichier de section"));
        return false;
    }
    out.push_back(std::move(s));
    return true;
}
} // namespace

bool readSingle(std::vector<PrintedSection>& out)
{
    out.clear();
    // The save dialog records the working drive and folder when it picks the
    // single section; without them, or without a working folder, there is
    // nothing known to print from.
    if (Module1.repertoire.isEmpty() || Module1.unitetravail.isEmpty() || Module1.chemintravail.isEmpty()) {
        platform::msgBox(QStringLiteral("Le dossier de travail n'est pas encore connu : la section ") + Module1.fichiersection
                             + QStringLiteral(" ne peut être imprimée"),
                         platform::MsgIcon::Exclamation, platform::MsgButtons::Ok,
                         QStringLiteral("Dossier de travail"));
        return false;
    }
    return readOne(Module1.fichiersection, out);
}

bool readSeries(std::vector<PrintedSection>& out)
{
    out.clear();
    // A count of 30 is cut to 26. A count of 0 or less reads nothing and still returns true, so
    // commonFrame is what then stops the print.
    const int stations = std::clamp(int(Module1.nbsections), 0, 26);
    for (int j = 0; j < stations; ++j) {
        Module1.fichiersection = records::sectionFileName(Module1.nomgenerique, j + 1);
        // Stations read before the failure stay in the list, so callers must test the result
        // before using it.
        if (!readOne(Module1.fichiersection, out))
            return false;
    }
    return true;
}

} // namespace sectionprint
