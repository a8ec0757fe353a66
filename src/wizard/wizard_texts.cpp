#include "wizard/wizard_texts.h"

#include <QLabel>
#include <QVariant>
#include <QWidget>

#include "platform/qt/qt_fonts.h"
#include "wizard/settings_editors.h"

namespace wizard {

const TextosPosicion& TextosPosicionIdioma() {
    static const TextosPosicion ingles{"Top",   "Bottom", "Left", "Center", "Right",
                                       "Odd right - even left", "Odd left - even right"};
    return ingles;
}

const std::vector<TextoControl>& TextosIngles() {
    static const std::vector<TextoControl> textos{
        {"Label4", false, "Wizard to create Worksheets"},
        {"Label6", true, "Close this window"},
        {"LabelOA", false, "Show advanced options"},
        {"LabelVI", false, "Show wizard start window"},
        {"Label3_0", false, "Cancel"},
        {"CmdCancel", false, "Cancel"},
        {"Label3_1", false, "< Back"},
        {"CmdBack", false, "< Back"},
        {"Label3_2", false, "Next >"},
        {"CmdNext", false, "Next >"},
        {"Label1_3", false, "This wizard helps you to create a new Worksheet."},
        {"Label1_4", false, "Click  'Next'  to start or  'Cancel'  to exit."},
        {"Image7", true, "Hi! I'm Quibby"},
        {"Label1_18", false, "No subject selected"},
        {"ChkTIP_1", false, "Questions"},
        {"ChkTIP_2", false, "Exercises"},
        {"ChkTIP_3", false, "Problems"},
        {"Label1_30", false,
         "WARNING: If you change the document type the problems and exercises selected for each topic "
         "will be lost"},
        {"Label1_16", false, "Amount:"},
        {"Label1_31", false, "Problems"},
        {"Label1_32", false, "Exercises"},
        {"Label1_33", false, "Questions"},
        {"Label1_10", false, "Progressive difficulty"},
        {"Label1_5", false, "Prefix:"},
        {"Label1_0", false, "Start at:"},
        {"Label1_9", false, "Suffix:"},
        {"Label1_14", false, "Highlight color for problem number"},
        {"Check1", false, "Insert page number"},
        {"Label1_13", false, "Start at:"},
        {"Label1_11", false, "Position"},
        {"Label1_12", false, "Alignment"},
        {"Option1", false, "No answers"},
        {"Option13", false, "After each problem"},
        {"Option19", false, "Together at the end"},
        {"Option5", false, "Separate page"},
        {"Option11", false, "Sorted by topics"},
        {"Option12", false, "Unsorted"},
    };
    return textos;
}

void Set2English(QWidget* ventana) {
    if (!ventana) return;
    for (const TextoControl& t : TextosIngles()) {
        const QString texto = platform::qt::ToQString(t.texto);
        for (QWidget* w : ventana->findChildren<QWidget*>(QString::fromLatin1(t.control))) {
            if (t.tooltip)
                w->setToolTip(texto);
            else
                w->setProperty("text", texto);
        }
    }
    auto* tipo = ventana->findChild<QLabel*>(QStringLiteral("ImgTIP_1"));
    auto* ingles = ventana->findChild<QLabel*>(QStringLiteral("ImgENGTIP_1"));
    if (tipo && ingles) tipo->setPixmap(ingles->pixmap());
    for (EditoresColeccion* ed : ventana->findChildren<EditoresColeccion*>()) ed->UsaImagenesInglesas();
}

}  // namespace wizard
