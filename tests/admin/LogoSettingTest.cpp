/*
 * Drives the logo dialog against a temporary program folder and checks both the file left there
 * and the preview. The fixture points LogoFile at that folder and replaces the platform's file
 * dialog with a hook that answers with the path in chosen, so one click on NewBttn runs a whole
 * choice without a real window. A test therefore writes its pictures and sets chosen before the
 * click, then reads the outcome through LogoFile, the raw bytes or the preview widgets. The folder
 * and the hooks outlive a single test object, so the fixture puts them back after each test.
 */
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
        // The hook reads chosen when it is called, not when it is installed, so a test can change
        // the answer between two clicks. An empty chosen stands for a cancelled dialog.
        hooks.fileDialog = [this](const ui::FileDialogRequest &r) {
            lastRequest = r;
            return chosen;
        };
        oldHooks = ui::setPlatformHooks(hooks);
    }
    void TearDown() override
    {
        // The installed hook holds a pointer to this fixture, so it must be taken out before the
        // fixture goes away.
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
    // The file is closed when f goes out of scope, so the bytes are on disk before the dialog
    // reads them.
    QString file(const QString &folder, const QString &name, const QByteArray &bytes)
    {
        const QString path = QDir(folder).filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    // A missing logo reads as empty bytes, so comparing two results does not tell a missing file
    // from an empty one.
    QByteArray logoBytes()
    {
        QFile f(LogoFile::path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QStringList programFiles() { return QDir(program.path()).entryList(QDir::Files); }
    // isHidden() is asked rather than isVisible(), because these dialogs are never shown and a
    // child of an unshown window is not visible whatever its own state.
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
    // The area is 204x100 and the picture 20x10: the height allows a factor of 10 and the width
    // 10.2, so the smaller one gives 200x100.
    EXPECT_EQ(dlg.LogoImg->size(), QSize(200, 100)) << "fitted into the area, its shape kept";
    EXPECT_EQ(programFiles(), QStringList{LogoFile::fileName()}) << "no temporary file is left";
    EXPECT_EQ(boxes.count(), 0);

    // A picture chosen from the program folder itself replaces it as well.
    chosen = picture(program.path(), "other.jpg", {8, 6});
    dlg.NewBttn->click();
    EXPECT_EQ(LogoFile::load().size(), QSize(8, 6));
}

// The preview shows the whole picture as the print-outs do, fitted into the area with its shape
// kept: a logo larger than the area was cut to its top-left corner.
TEST_F(LogoSettingTest, ThePreviewFitsThePictureKeepingItsShape)
{
    struct Case {
        QSize picture, shown;
    };
    // The smaller of the two factors decides: 1200x300 is bound by the width (204/1200, so 51
    // high), 300x600 by the height (100/600, so 50 wide). 51x25 shows that a small picture is
    // enlarged, here four times.
    for (const Case &c : {Case{{1200, 300}, {204, 51}}, Case{{300, 600}, {50, 100}}, Case{{408, 200}, {204, 100}},
                          Case{{51, 25}, {204, 100}}}) {
        picture(program.path(), LogoFile::fileName(), c.picture);
        LogoSetting dlg(session());
        ASSERT_TRUE(showsLogo(dlg));
        EXPECT_EQ(dlg.LogoImg->size(), c.shown) << c.picture.width() << "x" << c.picture.height();
        EXPECT_EQ(dlg.LogoImg->pixmap().size(), c.shown);
        EXPECT_TRUE(QRect(QPoint(), dlg.PreviewArea->size()).contains(dlg.LogoImg->geometry()));
    }
}

TEST_F(LogoSettingTest, ChoosingTheLogoItselfOrCancellingKeepsIt)
{
    picture(program.path(), LogoFile::fileName(), {30, 30});
    const QByteArray before = logoBytes();
    LogoSetting dlg(session());
    // Here the source and the target are the same file, so a replacement that removed the old logo
    // first would lose the picture.
    chosen = LogoFile::path();
    dlg.NewBttn->click();
    chosen.clear();
    dlg.NewBttn->click();
    EXPECT_EQ(logoBytes(), before);
    EXPECT_TRUE(showsLogo(dlg));
    EXPECT_EQ(boxes.count(), 0);
}

// The bytes are stored as chosen, without conversion. The same file name holds a JPG in other
// tests, so loading has to go by the content.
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
    // One file exists but cannot be decoded, the other does not exist at all; both must end in the
    // same refusal.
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
    // Removing a logo that is not there is no error and shows no message.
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
