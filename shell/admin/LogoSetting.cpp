/*
 * Previews the present logo and lets an administrator replace or remove it. Both buttons change
 * the file at once through LogoFile, so there is no Save step and closing the dialog undoes
 * nothing. After an attempt showLogo reads the file again, so the preview shows what is on disk
 * and not what was chosen.
 */
#include "shell/admin/LogoSetting.h"

#include "common/ui/AdministratorOnly.h"
#include "common/ui/MsgBox.h"
#include "common/ui/Platform.h"
#include "shell/admin/AdminWidgets.h"
#include "shell/admin/LogoFile.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace kevra {

LogoSetting::LogoSetting(Session &session, QWidget *parent) : QDialog(parent)
{
    m_admin = new ui::AdministratorOnly(session, this, ui::AdminRefusal::LogoSetting);
    setWindowTitle(QStringLiteral("Logo Settings"));
    setModal(true);
    NewBttn = admin::button(QStringLiteral("Set New Logo"), this);
    NoLogoBttn = admin::button(QStringLiteral("Do Not Show Logo"), this);
    auto *frame = new QFrame(this);
    frame->setFrameShape(QFrame::Box);
    PreviewArea = frame;
    // The picture is fitted into the area keeping its shape, as the print-outs fit it into the
    // logo's place on paper: the whole logo is seen, never a corner of a large one.
    LogoImg = new QLabel(PreviewArea);
    // The picture and the "No Logo" text are children of the frame without a layout, so their
    // place and size are set by hand.
    LogoImg->move(0, 0);
    Lbl = new QLabel(QStringLiteral("No Logo"), PreviewArea);
    Lbl->setAlignment(Qt::AlignCenter);

    auto *note = new QLabel(QStringLiteral("Note: Only .jpeg or .gif files can be set as logo."), this);
    auto *explanation = new QLabel(
        QStringLiteral("Your selected logo will be printed on your documents, such as invoices etc. If you "
                       "select not to show logo then no logo will be printed. Make sure that your logo size "
                       "is displayed correctly here to print nicely."),
        this);
    explanation->setWordWrap(true);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(PreviewArea, 0, Qt::AlignHCenter);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(NewBttn);
    buttons->addWidget(NoLogoBttn);
    layout->addLayout(buttons);
    layout->addWidget(note);
    layout->addWidget(explanation);
    setMinimumWidth(360);

    connect(NewBttn, &QPushButton::clicked, this, &LogoSetting::NewBttn_Click);
    connect(NoLogoBttn, &QPushButton::clicked, this, &LogoSetting::NoLogoBttn_Click);
    Form_Load();
}

// A file that cannot be decoded loads as a null image and shows "No Logo", just like a missing
// one.
void LogoSetting::showLogo()
{
    const QImage picture = LogoFile::load();
    const bool shown = !picture.isNull();
    if (shown) {
        // In the area of 204 by 100 pixels, a picture of 800 by 200 becomes 204 by 51. One of 5000
        // by 10 would get height 0, which expandedTo raises to 1.
        const QSize fitted = picture.size().scaled(PreviewArea->size(), Qt::KeepAspectRatio).expandedTo({1, 1});
        // The proportions are already in fitted, so the picture is scaled to exactly that size and
        // matches the label.
        LogoImg->setPixmap(QPixmap::fromImage(picture.scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
        LogoImg->resize(fitted);
    } else {
        LogoImg->clear();
    }
    LogoImg->setVisible(shown);
    Lbl->setVisible(!shown);
}

void LogoSetting::Form_Load()
{
    // 3060 / 15 gives 204 and 1500 / 15 gives 100 pixels. The size must be set before showLogo,
    // which fits the picture into it.
    PreviewArea->setFixedSize(admin::px(3060), admin::px(1500));
    Lbl->setGeometry(0, 0, PreviewArea->width(), PreviewArea->height());
    showLogo();
}

void LogoSetting::NewBttn_Click()
{
    if (!m_admin->admitted())
        return;
    ui::FileDialogRequest request;
    request.title = QStringLiteral("Select Logo (.jpg Pictures Only)");
    request.folder = LogoFile::programFolder();
    // The filter goes by file name only; whether the file is a picture is settled in replaceWith,
    // which decodes it.
    request.filter = QStringLiteral("Pictures (*.jpg *.gif)");
    const QString chosen = ui::FileDialog(request, this);
    // Without a chosen file the logo stays as it is and no message appears.
    if (chosen.isEmpty())
        return;
    const QString failure = LogoFile::replaceWith(chosen);
    // No return here: after a failure the preview is drawn again from whatever logo is in the
    // folder.
    if (!failure.isEmpty())
        ui::MsgInfo(failure, QStringLiteral("Cannot Set Logo"), this);
    showLogo();
}

void LogoSetting::NoLogoBttn_Click()
{
    if (!m_admin->admitted())
        return;
    // This deletes the file and does not merely hide it, so showing the logo again means choosing
    // a picture anew.
    const QString failure = LogoFile::remove();
    if (!failure.isEmpty())
        ui::MsgInfo(failure, QStringLiteral("Cannot Remove Logo"), this);
    showLogo();
}

} // namespace kevra
