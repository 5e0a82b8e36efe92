#pragma once
// Section files of round stations in the working folder, for the 3D windows
// and the 3D printout.
#include "common/Module1.h"
#include "common/records.h"
#include "common/sectionfile.h"
#include "support/TestEnv.h"

#include <cmath>
#include <vector>

class View3DTest : public WorkFolderTest {
protected:
    void SetUp() override
    {
        WorkFolderTest::SetUp();
        Module1.nomgenerique = QStringLiteral("avion");
    }

    // One circular station per radius, `spacing` mm apart.
    void writeStations(const std::vector<float>& radii, float spacing = 100)
    {
        Module1.nbsections = float(radii.size());
        for (size_t i = 0; i < radii.size(); ++i) {
            const QString name = records::sectionFileName(Module1.nomgenerique, int(i) + 1);
            sectionfile::Section s;
            s.header = sectionfile::headerLine(QStringLiteral("essai, avec virgule"), name);
            s.spacing = spacing;
            for (int k = 0; k <= 360; ++k) {
                s.x.push_back(float(radii[i] * std::cos(k * M_PI / 180)));
                s.y.push_back(float(radii[i] * std::sin(k * M_PI / 180)));
            }
            ASSERT_TRUE(sectionfile::write(path(name), s));
        }
    }

    int lineCount(const QString& name) const
    {
        const QByteArray b = readAll(name);
        return int(b.count("\r\n"));
    }
};
