#include "fonts.h"

#include <QFont>
#include <QWidget>

void mapFontFamilies()
{
    QFont::insertSubstitution(QStringLiteral("楷体"), QStringLiteral("AR PL UKai CN"));
    QFont::insertSubstitution(QStringLiteral("黑体"), QStringLiteral("WenQuanYi Zen Hei"));
    QFont::insertSubstitution(QStringLiteral("宋体"), QStringLiteral("AR PL UMing CN"));
}

void applyFontPixelSize(QWidget &control, int px)
{
    QFont font = control.font();
    font.setPixelSize(px);
    font.setStyleStrategy(QFont::PreferAntialias);
    control.setFont(font);
}
