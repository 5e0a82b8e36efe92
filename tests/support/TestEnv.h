/*
 * SetUp makes the temporary folder both the current directory and Module1.repertoire, and the file
 * helpers build their paths from it, so relative and absolute names meet in one place.
 */
#pragma once
// Every test runs in a fresh temporary working folder with fresh project
// variables; message boxes and file dialogs are answered without blocking.
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/Module1.h"
#include "platform/Forms.h"

class WorkFolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        previous = QDir::currentPath();
        QDir::setCurrent(tmp.path());
        // Resets the globals left by the test before; it must precede the next line, which it
        // would otherwise undo.
        Module1 = Module1Vars{};
        Module1.repertoire = tmp.path();
    }
    void TearDown() override
    {
        forms::unloadAll();
        // Leaves the folder before tmp's destructor removes it.
        QDir::setCurrent(previous);
    }

    QString path(const QString& name) const { return tmp.path() + "/" + name; }
    // A file that cannot be opened reads as empty; exists() tells the two apart.
    QByteArray readAll(const QString& name) const
    {
        QFile f(path(name));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return f.readAll();
    }
    void writeAll(const QString& name, const QByteArray& bytes) const
    {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    bool exists(const QString& name) const { return QFile::exists(path(name)); }

    QTemporaryDir tmp;
    QString previous;
};
