#include "fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QWidget>
#include <qpa/qplatformfontdatabase.h>

namespace {

struct StandIn {
    const char *described;
    const char *installed;
};

constexpr StandIn kStandIns[] = {
    {"楷体", "AR PL UKai CN"},
    {"黑体", "WenQuanYi Zen Hei"},
    {"宋体", "AR PL UMing CN"},
};

} // namespace

void mapFontFamilies()
{
    for (const StandIn &standIn : kStandIns)
        QFont::insertSubstitution(QString::fromUtf8(standIn.described), QString::fromUtf8(standIn.installed));
}

// A family name that the font database does not know costs a sorted
// fallback list from fontconfig for every new size and script, once for the
// name and once more for its substitute. As aliases, the names find their
// families at once. Fonts found through the substitutes before this stay
// as they are: they are the same families. The program adds no fonts of its
// own, so the database is read once and the aliases stay on it.
void nameInstalledFamilies()
{
    const QStringList families = QFontDatabase::families();
    for (const StandIn &standIn : kStandIns) {
        const QString described = QString::fromUtf8(standIn.described);
        const QString installed = QString::fromUtf8(standIn.installed);
        if (!families.contains(installed))
            continue; // the substitute stays, and fontconfig picks a font
        QPlatformFontDatabase::registerAliasToFontFamily(installed, described);
        QFont::removeSubstitutions(described);
    }
}

void applyFontPixelSize(QWidget &control, int px)
{
    QFont font = control.font();
    font.setPixelSize(px);
    font.setStyleStrategy(QFont::PreferAntialias);
    control.setFont(font);
}
