// The back-up program's test fixture: a program folder of its own (settings file with the test
// password, Uninstall/Uninstall.MDB a fresh copy of the delivered database), a folder for back-up
// files, the window on a scripted platform with a fixed clock, and ways to read a database file
// whole so two files can be compared row by row.
#pragma once

#include "backup/BackUp.h"
#include "backup/VaultPlatform.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace kevra::test {

// Records every box and file dialog; answers questions and dialogs from queues (Yes and Cancel
// when a queue is empty).
class ScriptedVaultPlatform : public vault::VaultPlatform {
public:
    struct Box {
        QString text;
        QString title;
        bool question;
    };

    void information(const QString &text, const QString &title) override;
    bool askYesNo(const QString &text, const QString &title) override;
    QString chooseFile(const vault::FileDialogRequest &request) override;
    QDateTime now() override { return clock; }

    QList<bool> answers;        // for questions
    QStringList files;          // for file dialogs; "" cancels
    QDateTime clock{QDate(2026, 12, 17), QTime(14, 5, 9)};
    QList<Box> boxes;
    QList<vault::FileDialogRequest> dialogs;

    QString lastText() const { return boxes.isEmpty() ? QString() : boxes.last().text; }
    QString lastTitle() const { return boxes.isEmpty() ? QString() : boxes.last().title; }
};

class VaultTest : public ::testing::Test {
protected:
    void SetUp() override;

    QString livePath() const;
    QString uninstallFolder() const;
    QString outPath(const QString &name) const { return m_out.filePath(name); }
    // Safety copies in the Uninstall folder, by name.
    QStringList safetyCopies() const;
    // Every file in a folder (hidden ones too), to show nothing was left behind.
    static QStringList filesIn(const QString &folder);
    // Every row of every table, in key order: equal dumps mean equal data.
    static QStringList dump(const QString &path);
    static QByteArray bytes(const QString &path);
    // Sets a mark in the live data (the business description) to tell two versions apart.
    void markLiveData(const QString &mark);
    static QString markIn(const QString &path);
    // The window made afresh on the program folder's settings.
    vault::BackUp &window();

    ScriptedVaultPlatform platform;
    QTemporaryDir m_program;
    QTemporaryDir m_out;
    std::unique_ptr<vault::BackUp> m_window;
};

} // namespace kevra::test
