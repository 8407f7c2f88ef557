#include "Fonts.h"

#include <QStringList>

namespace {

// Liberation Sans has Arial's metrics; the old bitmap sans serif was drawn
// to nearly the same widths. Naming the families directly, rather than
// through Qt's substitution table, spares a fallback search per family.
QStringList Substitutes(const QString& Family)
{
    if (Family == u"MS Sans Serif" || Family == u"Arial")
        return {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")};
    return {};
}

} // namespace

QFont ToQFont(const FontDescription& Description)
{
    const QString Family = QString::fromStdString(Description.Name);
    QFont Font;
    Font.setFamilies(Substitutes(Family) << Family);
    // A negative height is the character height in pixels; a positive one
    // includes the internal leading, which a pixel size approximates.
    Font.setPixelSize(Description.Height < 0 ? -Description.Height : Description.Height);
    Font.setBold(Description.Bold);
    return Font;
}
