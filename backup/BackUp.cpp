/*
 * Builds the window with its three frames from one table and runs the action behind each frame's
 * button. Each action gathers what it needs from the user through the platform object, calls the
 * vault to do the work, and reports the result in a message. Files, questions, messages and the
 * current time all come through the platform, so the window itself opens no dialogs. The table's
 * order, the button indexes and the cases in Op1_Click must agree.
 */
#include "backup/BackUp.h"

#include "backup/VaultNames.h"
#include "backup/VaultPlatform.h"
#include "common/db/InstallSettings.h"

#include <QDir>
#include <QVBoxLayout>

namespace kevra::vault {

namespace {
const QString kRestoreQuestion = QStringLiteral(
    "Are you sure you want to restore your back-up data? It is always advised that you take "
    "back-up of your current data before restoring older one.");
const QString kCompactQuestion = QStringLiteral(
    "Are you sure you want to compact and repair your data? It is always advised that you take "
    "back-up of your current data before restoring older one.");

QLabel *wrappedLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

// Sets label and button through references, so the window's own members point at the new widgets
// when the call returns. The box is the parent of both and deletes them with itself.
QGroupBox *frame(const QString &title, QLabel *&label, const QString &text, QPushButton *&button,
                 const QString &caption, QWidget *parent)
{
    auto *box = new QGroupBox(title, parent);
    auto *layout = new QVBoxLayout(box);
    label = wrappedLabel(text, box);
    button = new QPushButton(caption, box);
    layout->addWidget(label);
    layout->addWidget(button, 0, Qt::AlignRight);
    return box;
}

// The three frames in button order: Op1(0) backs up, Op1(1) restores, Op1(2) compacts.
struct FrameText {
    // Pointers to members and not to widgets, because the table exists before any window does; the
    // constructor applies them to the window being built.
    QGroupBox *BackUp::*frame;
    QLabel *BackUp::*label;
    const char *title;
    const char *text;
    const char *caption;
};
// The position in this table decides which button a text gets, not the number in the member's
// name: Frame3 stands second and belongs to button 1, Frame2 stands third and belongs to button 2.
// Moving an entry would put its text over another action.
const std::array<FrameText, 3> kFrames{{
    {&BackUp::Frame1, &BackUp::Label9, "Back-Up Data",
     "It is recommended that you always take back-up after using your application or atleast once "
     "everyday. Store your back-up at some safe location, like some other hard drive or CD. "
     "Remember, that your application can be installed again but your data cannot be restored, if "
     "you lose it in any way and don't have the back-up data. It has become much easier now a days "
     "to corrupt or lose data, in presence of various silent computer worms and viruses, as well as "
     "sudden power shut downs.",
     "Back-Up Data"},
    {&BackUp::Frame3, &BackUp::Label1, "Restore Back-Up",
     "This will replace your current data with the data in back-up. If you are having any problems "
     "with your current data then it is recommended that you restore your back-up but if the "
     "back-up is not up-to-date then you would not be able to restore data entered after you last "
     "took back-up of your data. It is always advised that you take back-up of your current data "
     "before restoring older one.",
     "Restore Back-up"},
    {&BackUp::Frame2, &BackUp::Label6, "Compact and Repair Data",
     "Continuous adding, editing or deleting data inflates database size with unnecessary "
     "information that's why your database may require some repairing from time to time. This is "
     "also important for stopping the database from slowing down and encountering errors. It is "
     "recommended that you compact and repair your database after atleast every 2 weeks. Please "
     "note, it is always advised that you take back-up of your current data before compacting your "
     "data.",
     "Compact and Repair Data"},
}};
} // namespace

BackUp::BackUp(const InstallSettings &settings, VaultPlatform &platform, QWidget *parent)
    : QWidget(parent), m_vault(Vault::forInstallation(settings)), m_platform(platform)
{
    setWindowTitle(QStringLiteral("Kevravault"));
    setMinimumWidth(560);
    auto *layout = new QVBoxLayout(this);

    Label8 = new QLabel(QStringLiteral("KEVRAVAULT"), this);
    QFont titleFont = Label8->font();
    titleFont.setBold(true);
    // Scales the default font rather than fixing a size, so a 10 point font gives a 16 point
    // title.
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.6);
    Label8->setFont(titleFont);
    Label8->setAlignment(Qt::AlignCenter);

    Label7 = wrappedLabel(QStringLiteral("Close the main application, before taking back-up or the "
                                         "back-up may contain errors."),
                          this);
    QPalette warning = Label7->palette();
    warning.setColor(QPalette::WindowText, QColor(0x80, 0, 0));
    Label7->setPalette(warning);
    layout->addWidget(Label8);
    layout->addWidget(Label7);

    for (int i = 0; i < int(kFrames.size()); ++i) {
        const FrameText &f = kFrames[i];
        // The parentheses are not needed on the left because ->* binds tighter than the
        // assignment; f.label is passed the same way and is filled in by frame.
        this->*f.frame = frame(QString::fromUtf8(f.title), this->*f.label, QString::fromUtf8(f.text),
                               Op1[i], QString::fromUtf8(f.caption), this);
        layout->addWidget(this->*f.frame);
    }

    // Comes after the loop that creates the buttons. The index is captured by value, so each
    // button keeps its own number after the loop has ended.
    for (int i = 0; i < int(Op1.size()); ++i)
        connect(Op1[i], &QPushButton::clicked, this, [this, i] { Op1_Click(i); });

    // Wrapped texts need the height their width gives them: the window opens at a width that
    // reads well and tall enough for every line of the three frames.
    const int width = 640;
    // Takes the larger of two heights, since the size hint need not allow for the lines that wrap
    // at this width. With a hint of 500 and 720 needed at 640 wide, the window opens at 640 by
    // 720.
    resize(width, std::max(sizeHint().height(), layout->totalHeightForWidth(width)));
}

void BackUp::Op1_Click(int Index)
{
    switch (Index) {
    case 0: backUpData(); break;
    case 1: restoreBackUp(); break;
    case 2: compactAndRepair(); break;
    default: break;
    }
}

// Returns the chosen path, or an empty string when nothing was chosen, which callers treat as a
// cancel.
QString BackUp::askForFile(bool save, const QString &suggestedName)
{
    FileDialogRequest request;
    request.save = save;
    request.title = QStringLiteral("Save Back-Up As");
    request.folder = QDir::homePath();
    // A back-up brings its own dated name; a restore passes none and is offered the file chosen
    // last, so a restore after a back-up in the same window starts from that back-up.
    request.fileName = suggestedName.isEmpty() ? m_lastFile : suggestedName;
    request.filter = QStringLiteral("*.mdb");
    request.defaultSuffix = QStringLiteral("mdb");
    const QString chosen = m_platform.chooseFile(request);
    // A cancelled choice leaves the remembered file as it was.
    if (!chosen.isEmpty())
        m_lastFile = chosen;
    return chosen;
}

void BackUp::backUpData()
{
    // The name is made from the platform's clock at each click, so a later back-up from the same
    // window gets a name for its own time.
    const QString chosen = askForFile(true, datedBackUpName(m_platform.now()));
    if (chosen.isEmpty())
        return;
    const VaultResult result = m_vault.backUpTo(chosen);
    if (result.ok)
        m_platform.information(QStringLiteral("Your back-up has been saved at the selected location."),
                               QStringLiteral("Back-Up Saved"));
    else
        m_platform.information(QStringLiteral("Your back-up could not be saved.\n\n") + result.failure,
                               QStringLiteral("Back-Up Data"));
}

void BackUp::restoreBackUp()
{
    // Asked before the file is chosen, so a No ends the action without a file dialog.
    if (!m_platform.askYesNo(kRestoreQuestion, QStringLiteral("Restore Back-Up")))
        return;
    const QString chosen = askForFile(false, QString());
    if (chosen.isEmpty())
        return;
    // The vault gets the current time along with the file, read only after the user has chosen.
    const VaultResult result = m_vault.restoreFrom(chosen, m_platform.now());
    if (!result.ok) {
        // The text promises that the data is unchanged, so restoreFrom may report a failure only
        // when that is true; the same holds for compact below.
        m_platform.information(QStringLiteral("Your back-up could not be restored. Your current data "
                                              "has not been changed.\n\n") + result.failure,
                               QStringLiteral("Restore Back-Up"));
        // Leaves the window open, so the user can try again with another file.
        return;
    }
    m_platform.information(QStringLiteral("Your selected back-up has been restored."),
                           QStringLiteral("Back-Up Restored"));
    // Reached only after a successful restore and its message; the other two actions keep the
    // window open.
    close();
}

void BackUp::compactAndRepair()
{
    if (!m_platform.askYesNo(kCompactQuestion, QStringLiteral("Compact and Repair Data")))
        return;
    // Works on the installation's own data, so no file is asked for, and the answer to the
    // question is the only thing that can stop it beforehand.
    const VaultResult result = m_vault.compact(m_platform.now());
    if (result.ok)
        m_platform.information(QStringLiteral("Your data has been compacted and repaired."),
                               QStringLiteral("Data Compacted"));
    else
        m_platform.information(QStringLiteral("Your data could not be compacted and repaired. Your "
                                              "current data has not been changed.\n\n") + result.failure,
                               QStringLiteral("Compact and Repair Data"));
}

} // namespace kevra::vault
