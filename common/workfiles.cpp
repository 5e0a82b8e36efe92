/*
 * Builds lists of file names and deletes them from a folder one by one. The list functions never
 * look at the disk, so a name may stand for a file that was never created; deleteAll is the one
 * step that touches files.
 */
#include "common/workfiles.h"

#include "common/records.h"

namespace workfiles {

QStringList startupFiles()
{
    return {QStringLiteral("trace.dat"), QStringLiteral("topaxe.dat"), QStringLiteral("lgnsup.dat"),
            QStringLiteral("lgninf.dat"), QStringLiteral("lgncote.dat"), QStringLiteral("appui.dat"),
            QStringLiteral("SUP.tmp"), QStringLiteral("INF.tmp"), QStringLiteral("COTE.tmp")};
}

QStringList drawingFiles(float dernierappui)
{
    QStringList names;
    // The bound is inclusive: 2 gives the files 0, 1 and 2, while a negative value gives an empty
    // list.
    for (float n = 0; n <= dernierappui; n = n + 1)
        names << records::drawingFileName(n);
    return names;
}

QStringList programFiles(const QString& nomgenerique, float dernierappui)
{
    QStringList names = {QStringLiteral("appui.dat"),  QStringLiteral("trace.dat"),
                         QStringLiteral("topaxe.dat"), QStringLiteral("lgnsup.dat"),
                         QStringLiteral("lgninf.dat"), QStringLiteral("lgncote.dat"),
                         QStringLiteral("SUP.tmp"),    QStringLiteral("INF.tmp"),
                         QStringLiteral("COTE.tmp"),   QStringLiteral("ZSUP.tmp"),
                         QStringLiteral("ZINF.tmp"),   QStringLiteral("ZCOTE.tmp"),
                         QStringLiteral("temporaire.dat"), QStringLiteral("temporaire1.dat"),
                         QStringLiteral("persp.tmp")};
    for (float n = 0; n <= dernierappui; n = n + 1) {
        names << records::drawingFileName(n);
        // Only the outline name depends on `nomgenerique`, so the files of another generic name
        // are left alone.
        names << records::outlineFileName(nomgenerique, n);
    }
    return names;
}

void deleteAll(const QString& folder, const QStringList& names)
{
    // No result is checked, so one failure does not stop the rest.
    for (const QString& name : names)
        records::deleteFile(records::workPath(folder, name));
}

} // namespace workfiles
