// The delivered database: every table of the system with its shipped rows, in one encrypted
// file. The set-up tool and the tests make it through the same code, so the tests always run
// against what users get.
#pragma once

#include <QDate>
#include <QString>

namespace kevra {

struct FinancialYearSpan {
    QDate start;
    QDate end;
    QString abbreviation; // "2026-27"
};

// The July-to-June year that contains the given day.
FinancialYearSpan financialYearContaining(QDate day);

// Makes a new database at `path`, encrypted with `password`, as of the day `today`. The file is
// written under a temporary name and moved into place only when complete. Throws on failure;
// refuses to touch an existing file.
void makeDeliveredDatabase(const QString &path, const QString &password, QDate today);

// The set-up step for a program folder: writes the settings file from the template when it is
// absent, and makes the delivered database when none exists. Returns a line for the build log.
QString prepareProgramFolder(const QString &programFolder, const QString &settingsTemplate, QDate today);

} // namespace kevra
