#include "shell/About.h"

#include "common/db/InstallSettings.h"
#include "common/ui/Platform.h"

#include <QApplication>
#include <QStyle>
#include <QVBoxLayout>

namespace kevra {

About::About(Session &, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Kevrabooks"));
    const InstallSettings settings = InstallSettings::forApplication();
    m_webAddress = settings.makerWebAddress();

    auto *picture = new QLabel(this);
    picture->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(48, 48));
    auto *title = new QLabel(QStringLiteral("Kevrabooks"), this);
    QFont f = title->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 4);
    title->setFont(f);
    MakerLbl = new QLabel(settings.makerDetails(), this);
    MakerLbl->setObjectName(QStringLiteral("MakerLbl"));
    MakerLbl->setWordWrap(true);
    weblink = new QLabel(QStringLiteral("<a href=\"#\">%1</a>").arg(m_webAddress.toHtmlEscaped()), this);
    weblink->setObjectName(QStringLiteral("weblink"));
    weblink->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    connect(weblink, &QLabel::linkActivated, this, &About::weblink_Click);

    // The maker's details wrap within a box of a readable width; the box is as tall as they need
    // (a box of a set height left a blank strip under the web address).
    MakerLbl->setMinimumWidth(396);
    auto *v = new QVBoxLayout(this);
    v->addWidget(picture);
    v->addWidget(title);
    v->addWidget(MakerLbl);
    v->addWidget(weblink);
    v->setSizeConstraint(QLayout::SetFixedSize);
}

void About::weblink_Click()
{
    ui::OpenWebAddress(m_webAddress);
}

} // namespace kevra
