#include "shell/toolkit_language.h"

#include <QCoreApplication>
#include <QTranslator>

namespace sc {

bool installToolkitChinese(QCoreApplication& app)
{
    auto* translator = new QTranslator(&app);
    if (!translator->load(QStringLiteral(":/i18n/qtbase_zh_CN.qm"))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace sc
