/*
 * Builds a program folder's settings file and first database, creating each only when it is
 * absent. The settings come first because they supply the database's path and password. The
 * database is assembled under a temporary name: schema script, then shipped rows and the starting
 * year, user, business and opening-balance records in one transaction. Only after the connection
 * closes is the file renamed to its final path. Failures surface as exceptions, which the set-up
 * tool turns into an exit code.
 */
#include "database/DeliveredDatabase.h"

#include "common/db/Connection.h"
#include "common/db/InstallSettings.h"
#include "common/db/PasswordHash.h"
#include "common/db/Transaction.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

namespace kevra {

namespace {
QString readScript(const QString &name)
{
    QFile f(QDir(QStringLiteral(KEVRA_SCHEMA_DIR)).filePath(name));
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(("Cannot read " + f.fileName()).toStdString());
    return QString::fromUtf8(f.readAll());
}
} // namespace

FinancialYearSpan financialYearContaining(QDate day)
{
    // January to June belong to the year that began the previous July: 15 March 2026 gives
    // startYear 2025, so 1 July 2025 to 30 June 2026, "2025-26".
    const int startYear = day.month() >= 7 ? day.year() : day.year() - 1;
    FinancialYearSpan fy;
    fy.start = QDate(startYear, 7, 1);
    fy.end = QDate(startYear + 1, 6, 30);
    // The second year keeps two digits, zero-padded: 2008 gives "2008-09" and 2099 gives
    // "2099-00".
    fy.abbreviation = QStringLiteral("%1-%2").arg(startYear).arg((startYear + 1) % 100, 2, 10, QLatin1Char('0'));
    return fy;
}

void makeDeliveredDatabase(const QString &path, const QString &password, QDate today)
{
    if (QFileInfo::exists(path))
        throw std::runtime_error(("Refusing to overwrite the existing database " + path).toStdString());
    if (password.isEmpty())
        throw std::runtime_error("The settings file gives no database password.");
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QString temp = path + QStringLiteral(".new");
    // A .new file left by an earlier failed run is deleted, so creation starts afresh.
    QFile::remove(temp);
    {
        db::Connection conn;
        conn.create(temp, password);
        conn.execScript(readScript(QStringLiteral("schema.sql")));
        // The shipped rows and the records below are committed together; the schema has already
        // run outside this transaction.
        db::Transaction tx(conn);
        conn.execScript(readScript(QStringLiteral("rows.sql")));

        // This span also dates the opening-balance header, one day before the year starts: 30 June
        // 2025 for 2025-26.
        const FinancialYearSpan fy = financialYearContaining(today);
        const QString iso = QStringLiteral("yyyy-MM-dd");
        // FYID 1 and UserID 1 are repeated in the rows below, so changing either here means
        // changing it there too.
        conn.insert(QStringLiteral("FinancialYear"),
                    {"FYID", "FinancialYearStart", "FinancialYearEnd", "Abbreviation"},
                    {1, fy.start.toString(iso), fy.end.toString(iso), fy.abbreviation});
        conn.insert(QStringLiteral("users"), {"UserID", "UserName", "Password", "Notes"},
                    {1, QStringLiteral("Administrator"), hashPassword(QString()), QString()});
        conn.insert(QStringLiteral("businessinfo"),
                    {"name", "QF", "QTM", "DCF", "DCTM", "SIF", "SITM", "currencyname", "ccode", "userid",
                     "FYID"},
                    {QStringLiteral("My Company"), 1, 1440, 1, 1440, 1, 1440, QStringLiteral("Rupees"),
                     QStringLiteral("Rs."), 1, 1});
        // The stamp joins the caller's day to the clock's current time, so its date follows
        // `today`.
        const QString now = QDateTime(today, QTime::currentTime()).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        // The year's opening-balance header: its postings and receivables are the year's
        // opening figures.
        conn.insert(QStringLiteral("Transactions"),
                    {"DocNo", "DocNo2", "TranDate", "Desc", "TranType", "FYID", "UserAdded", "TimeAdded",
                     "UserEdited", "TimeEdited", "Cancel"},
                    {1, 1, fy.start.addDays(-1).toString(iso), QStringLiteral("Opening Balance"), 11, 1, 1, now, 1,
                     now, 0});
        tx.commit();
        conn.close();
    }
    // The book is for its owner's eyes only, like the settings file that holds its key.
    QFile::setPermissions(temp, QFile::ReadOwner | QFile::WriteOwner);
    // QFile::rename does not overwrite, so a file that has appeared at `path` meanwhile makes this
    // fail.
    if (!QFile::rename(temp, path)) {
        QFile::remove(temp);
        throw std::runtime_error(("Cannot move the new database into " + path).toStdString());
    }
}

QString prepareProgramFolder(const QString &programFolder, const QString &settingsTemplate, QDate today)
{
    QStringList done;
    InstallSettings settings(programFolder);
    if (!settings.exists()) {
        QDir().mkpath(programFolder);
        if (!QFile::copy(settingsTemplate, settings.settingsPath()))
            throw std::runtime_error(("Cannot write " + settings.settingsPath()).toStdString());
        QFile::setPermissions(settings.settingsPath(), QFile::ReadOwner | QFile::WriteOwner);
        done << QStringLiteral("wrote %1").arg(settings.settingsPath());
    }
    // Checked separately from the settings, so a folder that has its settings but lost its
    // database gets a new one.
    if (!QFileInfo::exists(settings.databasePath())) {
        makeDeliveredDatabase(settings.databasePath(), settings.databasePassword(), today);
        done << QStringLiteral("made %1").arg(settings.databasePath());
    }
    return done.isEmpty() ? QStringLiteral("settings file and database already present; left untouched")
                          : done.join(QStringLiteral("; "));
}

} // namespace kevra
