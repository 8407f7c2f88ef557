#include "DrillFacts.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const QJsonObject& Facts()
{
    static const QJsonObject Loaded = [] {
        QFile File(QStringLiteral(ZORBIX_DRILL_FACTS));
        if (!File.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", ZORBIX_DRILL_FACTS);
        return QJsonDocument::fromJson(File.readAll()).object();
    }();
    return Loaded;
}

QString Text(const char* Key)
{
    return Facts().value(QLatin1String(Key)).toString();
}

} // namespace

QString DrillFacts::Caption()
{
    return Text("caption");
}
QString DrillFacts::Explanation()
{
    return Text("explanation");
}
QString DrillFacts::ButtonCaption()
{
    return Text("button");
}
QString DrillFacts::Right()
{
    return Text("right");
}
QString DrillFacts::Wrong(int Product)
{
    return Text("wrong").arg(Product);
}
QString DrillFacts::Summary(int Right, int Total)
{
    return Text("summary").arg(Right).arg(Total);
}
QString DrillFacts::NotANumber(const QString& Typed)
{
    return Text("notANumber").arg(Typed);
}

namespace {

QRect Place(const char* Key)
{
    const QJsonObject Place = Facts().value(QLatin1String(Key)).toObject();
    return {Place["left"].toInt(), Place["top"].toInt(), Place["width"].toInt(), Place["height"].toInt()};
}

} // namespace

QRect DrillFacts::OuterGeometry()
{
    return Place("outer");
}

QRect DrillFacts::PanelGeometry()
{
    return Place("panel");
}

QString DrillFacts::SpokenName(const QString& Control)
{
    return Facts().value(QLatin1String("spokenNames")).toObject().value(Control).toString();
}
