// BackUp: the one window of Kevravault. Three frames explain back-up, restore and compact, each
// with one button of the array Op1 (0 back up, 1 restore, 2 compact and repair); all the work
// happens in Op1_Click. The window remembers the last file chosen in its file dialog, which the
// next dialog starts on.
#pragma once

#include "backup/Vault.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <array>

namespace kevra {
class InstallSettings;
}

namespace kevra::vault {

class VaultPlatform;

class BackUp : public QWidget {
    Q_OBJECT
public:
    BackUp(const InstallSettings &settings, VaultPlatform &platform, QWidget *parent = nullptr);

    QLabel *Label8;
    QLabel *Label7;
    QGroupBox *Frame1;
    QLabel *Label9;
    QGroupBox *Frame3;
    QLabel *Label1;
    QGroupBox *Frame2;
    QLabel *Label6;
    std::array<QPushButton *, 3> Op1;

public slots:
    void Op1_Click(int Index);

private:
    void backUpData();
    void restoreBackUp();
    void compactAndRepair();
    QString askForFile(bool save, const QString &suggestedName);

    Vault m_vault;
    VaultPlatform &m_platform;
    QString m_lastFile; // the dialog's file name, kept between uses
};

} // namespace kevra::vault
