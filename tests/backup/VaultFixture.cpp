/*
 * Builds a throwaway installation for each test and gives the tests ways to look into its files.
 * SetUp writes the settings file, makes the folder and then copies a fresh database to the live
 * path. The scripted platform takes the place of real dialogs: it records each request and hands
 * out queued replies in order. The methods that read or mark data open a connection of their own
 * for the length of the call, so none of these stays open while the window replaces the file.
 */
#include "VaultFixture.h"

#include "common/db/Connection.h"
#include "common/db/InstallSettings.h"
#include "support/Fixtures.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSettings>

namespace kevra::test {

void ScriptedVaultPlatform::information(const QString &text, const QString &title)
{
    boxes << Box{text, title, false};
}

bool ScriptedVaultPlatform::askYesNo(const QString &text, const QString &title)
{
    boxes << Box{text, title, true};
    // takeFirst uses the reply up: with true and false queued, the first question gets Yes, the
    // second No and a third Yes again.
    return answers.isEmpty() ? true : answers.takeFirst();
}

QString ScriptedVaultPlatform::chooseFile(const vault::FileDialogRequest &request)
{
    dialogs << request;
    return files.isEmpty() ? QString() : files.takeFirst();
}

void VaultTest::SetUp()
{
    ASSERT_TRUE(m_program.isValid() && m_out.isValid());
    QSettings ini(QDir(m_program.path()).filePath(InstallSettings::fileName()), QSettings::IniFormat);
    ini.setValue(QStringLiteral("Database/Password"), testPassword());
    // ini lives until the end of SetUp, and without this call the password might reach the disk
    // only then.
    ini.sync();
    // QFile::copy makes no folders, so this one must exist before the database is copied into it.
    ASSERT_TRUE(QDir(m_program.path()).mkpath(QStringLiteral("Uninstall")));
    FreshDatabase fresh;
    ASSERT_TRUE(QFile::copy(fresh.path(), livePath()));
}

QString VaultTest::livePath() const
{
    return InstallSettings(m_program.path()).databasePath();
}

QString VaultTest::uninstallFolder() const
{
    return InstallSettings(m_program.path()).uninstallFolder();
}

QStringList VaultTest::safetyCopies() const
{
    return QDir(uninstallFolder())
        .entryList({QStringLiteral("Kevra Accounting Data Back-Up*")}, QDir::Files, QDir::Name);
}

QStringList VaultTest::filesIn(const QString &folder)
{
    // The lock file stays beside the database once made; it holds no data.
    QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    files.removeAll(QStringLiteral("Uninstall.MDB.lock"));
    return files;
}

QStringList VaultTest::dump(const QString &path)
{
    db::Connection conn;
    conn.open(path, testPassword());
    QStringList out;
    // Ordering by table name and rowid makes the result independent of where the pages lie in the
    // file, so a compacted copy compares equal. A table t with one row (1, Rent) gives "t|1|Rent"
    // and then "t rows: 1"; the count line keeps an empty table visible.
    const db::Recordset tables = conn.query(
        QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
    for (int t = 0; t < tables.recordCount(); ++t) {
        const QString table = tables.valueAt(t, 0).toString();
        // Table names come from the file's own catalogue.
        const db::Recordset rows = conn.query(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(table));
        for (int r = 0; r < rows.recordCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < rows.columns().size(); ++c)
                cells << rows.valueAt(r, c).toString();
            out << table + u'|' + cells.join(u'|');
        }
        out << table + QStringLiteral(" rows: %1").arg(rows.recordCount());
    }
    return out;
}

// A file that cannot be opened gives the same empty array as an empty file.
QByteArray VaultTest::bytes(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void VaultTest::markLiveData(const QString &mark)
{
    db::Connection conn;
    conn.open(livePath(), testPassword());
    conn.exec(QStringLiteral("UPDATE businessinfo SET description = ?"), {mark});
}

QString VaultTest::markIn(const QString &path)
{
    db::Connection conn;
    conn.open(path, testPassword());
    return conn.scalar(QStringLiteral("SELECT description FROM businessinfo")).toString();
}

vault::BackUp &VaultTest::window()
{
    // Destroys the previous window, so a reference from an earlier call must not be used after
    // this one. The platform lives on, with its queues and recorded boxes.
    m_window = std::make_unique<vault::BackUp>(InstallSettings(m_program.path()), platform);
    m_window->show();
    return *m_window;
}

} // namespace kevra::test
