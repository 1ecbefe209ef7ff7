#include "common/ui/Platform.h"
#include "shell/admin/LogoFile.h"
#include "shell/admin/LogoSetting.h"
#include "support/Fixtures.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

using namespace kevra;
using kevra::test::SessionTest;

namespace {
// A 1x1 GIF, a format Qt reads but does not write.
const QByteArray kGif = QByteArray::fromBase64("R0lGODlhAQABAIAAAP///wAAACH5BAEAAAAALAAAAAABAAEAAAICRAEAOw==");

class LogoSettingTest : public SessionTest {
protected:
    void SetUp() override
    {
        SessionTest::SetUp();
        LogoFile::setProgramFolder(program.path());
        ui::PlatformHooks hooks;
        hooks.fileDialog = [this](const ui::FileDialogRequest &r) {
            lastRequest = r;
            return chosen;
        };
        oldHooks = ui::setPlatformHooks(hooks);
    }
    void TearDown() override
    {
        ui::setPlatformHooks(oldHooks);
        LogoFile::setProgramFolder(QString());
        SessionTest::TearDown();
    }
    QString picture(const QString &folder, const QString &name, QSize size)
    {
        QImage img(size, QImage::Format_RGB32);
        img.fill(Qt::blue);
        const QString path = QDir(folder).filePath(name);
        EXPECT_TRUE(img.save(path, "JPG"));
        return path;
    }
    QString file(const QString &folder, const QString &name, const QByteArray &bytes)
    {
        const QString path = QDir(folder).filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    QByteArray logoBytes()
    {
        QFile f(LogoFile::path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QStringList programFiles() { return QDir(program.path()).entryList(QDir::Files); }
    static bool showsLogo(LogoSetting &dlg) { return !dlg.LogoImg->isHidden() && dlg.Lbl->isHidden(); }
    static bool showsNoLogo(LogoSetting &dlg) { return dlg.LogoImg->isHidden() && !dlg.Lbl->isHidden(); }

    QTemporaryDir program, elsewhere;
    QString chosen;
    ui::FileDialogRequest lastRequest;
    ui::PlatformHooks oldHooks;
};
} // namespace

TEST_F(LogoSettingTest, OpensWithNoLogoInAFixedPreviewArea)
{
    LogoSetting dlg(session());
    EXPECT_TRUE(showsNoLogo(dlg));
    EXPECT_EQ(dlg.Lbl->text(), QStringLiteral("No Logo"));
    EXPECT_EQ(dlg.PreviewArea->size(), QSize(204, 100));
}

TEST_F(LogoSettingTest, SetNewLogoReplacesTheOldOne)
{
    picture(program.path(), LogoFile::fileName(), {30, 30});
    LogoSetting dlg(session());
    EXPECT_TRUE(showsLogo(dlg));

    chosen = picture(elsewhere.path(), "new.jpg", {20, 10});
    dlg.NewBttn->click();
    EXPECT_EQ(lastRequest.title, QStringLiteral("Select Logo (.jpg Pictures Only)"));
    EXPECT_EQ(lastRequest.folder, program.path());
    EXPECT_FALSE(lastRequest.save);
    EXPECT_EQ(LogoFile::load().size(), QSize(20, 10));
    EXPECT_TRUE(showsLogo(dlg));
    EXPECT_EQ(dlg.LogoImg->size(), QSize(20, 10)) << "shown at the picture's own size";
    EXPECT_EQ(programFiles(), QStringList{LogoFile::fileName()}) << "no temporary file is left";
    EXPECT_EQ(boxes.count(), 0);

    // A picture chosen from the program folder itself replaces it as well.
    chosen = picture(program.path(), "other.jpg", {8, 6});
    dlg.NewBttn->click();
    EXPECT_EQ(LogoFile::load().size(), QSize(8, 6));
}

TEST_F(LogoSettingTest, ChoosingTheLogoItselfOrCancellingKeepsIt)
{
    picture(program.path(), LogoFile::fileName(), {30, 30});
    const QByteArray before = logoBytes();
    LogoSetting dlg(session());
    chosen = LogoFile::path();
    dlg.NewBttn->click();
    chosen.clear();
    dlg.NewBttn->click();
    EXPECT_EQ(logoBytes(), before);
    EXPECT_TRUE(showsLogo(dlg));
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(LogoSettingTest, GifIsStoredAsTheLogoAndStillShows)
{
    chosen = file(elsewhere.path(), "logo.gif", kGif);
    LogoSetting dlg(session());
    dlg.NewBttn->click();
    EXPECT_EQ(logoBytes(), kGif);
    EXPECT_TRUE(showsLogo(dlg));
    EXPECT_EQ(LogoFile::load().size(), QSize(1, 1));
}

TEST_F(LogoSettingTest, FileThatIsNotAPictureIsRefusedAndTheOldLogoStays)
{
    picture(program.path(), LogoFile::fileName(), {30, 30});
    const QByteArray before = logoBytes();
    LogoSetting dlg(session());
    for (const QString &bad : {file(elsewhere.path(), "notes.jpg", "not a picture"),
                               QDir(elsewhere.path()).filePath("missing.jpg")}) {
        chosen = bad;
        boxes.clear();
        dlg.NewBttn->click();
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.lastTitle(), QStringLiteral("Cannot Set Logo"));
        EXPECT_EQ(logoBytes(), before);
        EXPECT_TRUE(showsLogo(dlg));
    }
}

TEST_F(LogoSettingTest, DoNotShowLogoRemovesTheFile)
{
    LogoSetting none(session());
    none.NoLogoBttn->click();
    EXPECT_TRUE(showsNoLogo(none));
    EXPECT_EQ(boxes.count(), 0);

    picture(program.path(), LogoFile::fileName(), {30, 30});
    LogoSetting dlg(session());
    EXPECT_TRUE(showsLogo(dlg));
    dlg.NoLogoBttn->click();
    EXPECT_FALSE(LogoFile::exists());
    EXPECT_TRUE(showsNoLogo(dlg));
    EXPECT_EQ(boxes.count(), 0);
}
