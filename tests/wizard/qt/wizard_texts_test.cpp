// The wizard's texts in the build's language and edition: each case gives the English,
// Spanish and German text, and the test checks the one of the language built, so every
// variant build runs the same tables.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>

#include <memory>
#include <string>
#include <vector>

#include "document/document_texts.h"
#include "document/language.h"
#include "platform/cp1252.h"
#include "wizard/dialog_frame.h"
#include "wizard/frm_prop_col.h"
#include "wizard/frm_wizard.h"
#include "wizard/settings_editors.h"
#include "wizard/topic_tree.h"
#include "wizard/qt/texts_fit.h"
#include "wizard_fixtures.h"

namespace {

using wizard::FrmWizard;
using wizard_test::BotonesAlDia;
using wizard_test::CatalogoDePrueba;
using wizard_test::Entrada;
using wizard_test::Tipo;

// One text in the three languages, written in UTF-8 as a reader sees it.
struct Tres {
    const char* eng;
    const char* esp;
    const char* deu;
    QString operator()() const {
        using document::Idioma;
        return QString::fromUtf8(document::kIdioma == Idioma::ESP   ? esp
                                 : document::kIdioma == Idioma::DEU ? deu
                                                                    : eng);
    }
};

constexpr bool kTeqa = document::kEdicion == document::Edicion::TEQA;

// Chemistry: Acids with a Questions, an Exercises and a Problems type; Bases with one
// Exercises type.
std::vector<std::string> Catalogo() {
    return {
        Entrada("MOD_A", Tipo("010", "000", "Chemistry", "Acids", "", 5, 0, 0)),
        Entrada("MOD_A", Tipo("010", "010", "Chemistry", "Acids", "Acid questions", 1, 3, 12)),
        Entrada("MOD_A", Tipo("010", "020", "Chemistry", "Acids", "Name acids", 2, 5, 20)),
        Entrada("MOD_A", Tipo("010", "030", "Chemistry", "Acids", "Acid problems", 3, 6, 0)),
        Entrada("MOD_A", Tipo("020", "000", "Chemistry", "Bases", "", 5, 0, 0)),
        Entrada("MOD_A", Tipo("020", "010", "Chemistry", "Bases", "Name bases", 2, 7, 20)),
    };
}

class TextosAsistente : public ::testing::Test {
protected:
    void SetUp() override {
        if (!wizard_test::HayWidgets()) GTEST_SKIP() << "no QApplication in this process";
        wizard_test::DocLimpio();
    }
    std::unique_ptr<FrmWizard> Abre() { return std::make_unique<FrmWizard>(almacen, mensajes, "Test App"); }
    static document::Documento& D() { return document::Actual(); }
    static void HastaArbol(FrmWizard& w) {
        for (int guard = 0; guard < 8 && w.PasoActual() != 4; ++guard) {
            if (w.PasoActual() == 2 && w.AsignaturaElegida().empty()) w.ImageASIG_Click(1);
            w.CmdNext_Click();
        }
        ASSERT_EQ(w.PasoActual(), 4);
    }
    static void Marca(FrmWizard& w, int nodo, int cantidad) {
        w.ItemCHK_MouseDown(nodo);
        w.ItemCHK_MouseUp(nodo);
        w.ItemCHK_Click(nodo);
        w.TxCan(0)->setText(QString::number(cantidad));
    }

    wizard_test::AlmacenGrabador almacen;
    wizard_test::MensajesGrabador mensajes;
};

// Every caption and tool tip of the window, on the control it belongs to.
TEST_F(TextosAsistente, ControlsShowTheBuildLanguage) {
    CatalogoDePrueba cat(Catalogo());
    auto w = Abre();
    struct Caso {
        const char* control;
        bool ayuda;  // tool tip rather than caption
        Tres texto;
    } casos[] = {
        {"Label6", true, {"Close this window", "Cerrar", "Schließen"}},
        {"LabelOA", false, {"Show advanced options", "Mostrar opciones avanzadas", "Erweiterte Optionen anzeigen"}},
        {"LabelVI", false, {"Show wizard start window", "Mostrar ventana inicial", "Startseite des Assistenten anzeigen"}},
        {"Label3_0", false, {"Cancel", "Cancelar", "Abbrechen"}},
        {"Label3_1", false, {"< Back", "< Atrás", "< Zurück"}},
        {"Label3_2", false, {"Next >", "Siguiente >", "Weiter >"}},
        {"Label1_3", false,
         {"This wizard helps you to create a new Worksheet.",
          "Este asistente le guiará paso a paso en la creación de su colección de problemas y/o ejercicios.",
          "Dieser Assistent hilft Ihnen Schritt für Schritt, ein neues Arbeitsblatt zu erstellen."}},
        {"Label1_4", false,
         {"Click  'Next'  to start or  'Cancel'  to exit.",
          "Haga clic en Siguiente para continuar o en Cancelar para salir del asistente.",
          "Klicken Sie auf 'Weiter', um zu beginnen, oder auf 'Abbrechen', um den Assistenten zu verlassen."}},
        {"Image7", true, {"Hi! I'm Quibby", "Quibby", "Hallo! Ich bin Quibby"}},
        {"Label1_18", false, {"No subject selected", "No hay asignaturas seleccionadas", "Kein Fach ausgewählt"}},
        {"ChkTIP_1", false, {"Questions", "Cuestiones", "Fragen"}},
        {"ChkTIP_2", false, {"Exercises", "Ejercicios", "Übungen"}},
        {"ChkTIP_3", false, {"Problems", "Problemas", "Aufgaben"}},
        {"ChkTIP_4", false, {"Temas de teoría", "Temas de teoría", "Temas de teoría"}},
        {"Label1_30", false,
         {"WARNING: If you change the document type the problems and exercises selected for each topic will be "
          "lost",
          "AVISO:  Al cambiar los tipos de documentos se perderán las selecciones de temas y tipos de problemas.",
          "ACHTUNG: Wenn Sie die Dokumenttypen ändern, gehen die für jedes Thema gewählten Aufgaben und Übungen "
          "verloren."}},
        {"Label1_16", false, {"Amount:", "Cantidad:", "Anzahl:"}},
        {"Label1_31", false, {"Problems", "Problemas", "Aufgaben"}},
        {"Label1_32", false, {"Exercises", "Ejercicios", "Übungen"}},
        {"Label1_33", false, {"Questions", "Cuestiones teóricas", "Fragen"}},
        {"Label1_10", false, {"Progressive difficulty", "Dificultad progresiva", "Steigende Schwierigkeit"}},
        {"Label1_5", false, {"Prefix:", "Prefijo:", "Präfix:"}},
        {"Label1_0", false, {"Start at:", "Iniciar en:", "Beginn:"}},
        {"Label1_9", false, {"Suffix:", "Sufijo:", "Suffix:"}},
        {"Label1_14", false,
         {"Highlight color for problem number", "Color resalte nº de problema:", "Hervorhebungsfarbe der Aufgabennummer"}},
        {"Check1", false, {"Insert page number", "Numerar páginas", "Seitenzahlen einfügen"}},
        {"Label1_13", false, {"Start at:", "Iniciar en", "Beginn:"}},
        {"Label1_11", false, {"Position", "Posición", "Position"}},
        {"Label1_12", false, {"Alignment", "Alineación", "Ausrichtung"}},
        {"Option1", false, {"No answers", "Sin soluciones", "Keine Ergebnisse"}},
        {"Option13", false, {"After each problem", "Después de cada problema", "Nach jeder Aufgabe"}},
        {"Option19", false, {"Together at the end", "Todas juntas al final", "Alle zusammen am Ende"}},
        {"Option5", false, {"Separate page", "En página aparte", "Auf eigener Seite"}},
        {"Option11", false, {"Sorted by topics", "Ordenar por temas", "Nach Themen sortiert"}},
        {"Option12", false, {"Unsorted", "No ordenar (aleatorio)", "Nicht sortiert (zufällig)"}},
        {"LabelTotal", false, {"Total:", "Total:", "Gesamt:"}},
    };
    for (const auto& c : casos) {
        const auto controles = w->findChildren<QWidget*>(QString::fromLatin1(c.control));
        ASSERT_FALSE(controles.isEmpty()) << c.control;
        for (QWidget* control : controles) {
            const QString visto = c.ayuda ? control->toolTip() : control->property("text").toString();
            EXPECT_EQ(visto, c.texto()) << c.control;
        }
    }
    // The title label: by language, and one Spanish text in the TEQA edition.
    const Tres titulo{"Wizard to create Worksheets", "Asistente para crear colecciones de problemas",
                      "Assistent zum Erstellen von Arbeitsblättern"};
    EXPECT_EQ(w->findChild<QLabel*>("Label4")->text(),
              kTeqa ? QStringLiteral("Asistente para crear colecciones de ejercicios") : titulo());
    w->CmdCancel_Click();
}

// The caption boxes drawn on each step's page, in drawing order.
TEST_F(TextosAsistente, CaptionBoxesOfEveryStep) {
    CatalogoDePrueba cat(Catalogo());
    auto w = Abre();
    const Tres tipos{"Types of documents", "Tipos de documentos", "Dokumenttypen"};
    const std::vector<std::vector<Tres>> cajas = {
        {},
        {{"Wizard", "Asistente", "Assistent"}},
        {{"Select the subject", "Selección de la asignatura", "Auswahl des Fachs"}},
        {tipos},
        {{"Select topics, types and amount of problems", "Selección de temas, tipo y cantidad de problemas",
          "Auswahl von Themen, Typen und Anzahl der Aufgaben"},
         tipos},
        {{"Problem numbers", "Numeración de problemas", "Aufgabennummerierung"},
         {"Page numbers", "Numeración de páginas", "Seitennummerierung"}},
        {{"Sorting method", "Ordenación de temas", "Sortierung"},
         {"Position of answers", "Posición de las soluciones", "Position der Ergebnisse"}},
        {{"Title of the worksheet (optional)", "Título de la colección (opcional)", "Titel des Arbeitsblatts (optional)"}},
    };
    for (int paso = 1; paso <= 7; ++paso) {
        QStringList esperados;
        for (const Tres& t : cajas[paso]) esperados << t();
        EXPECT_EQ(wizard::TitulosCajas(w->Pagina(paso)), esperados) << "step " << paso;
    }
    w->CmdCancel_Click();
}

// Next and Finish, the items caption of the tree, the page-number lists, the proposed
// title and the message for more than 500 problems.
TEST_F(TextosAsistente, CommandsListsTitleAndMessage) {
    CatalogoDePrueba cat(Catalogo());
    almacen.set("Test App", "Wizard", "Showavan", "S");
    auto w = Abre();
    const Tres siguiente{"Next >", "Siguiente >", "Weiter >"};
    EXPECT_EQ(w->TextoNext(), siguiente());
    HastaArbol(*w);

    // Items per problem: the caption follows the kind of the ticked type.
    Marca(*w, 3, 1);
    EXPECT_EQ(w->TextoItems(), (Tres{"Nº of question for each one", "Nº cuestiones en cada uno",
                                     "Anzahl Fragen je Aufgabe"}()));
    Marca(*w, 4, 1);
    EXPECT_EQ(w->TextoItems(), (Tres{"Nº of exercises for each one", "Nº ejercicios en cada uno",
                                     "Anzahl Übungen je Aufgabe"}()));

    // More than 500: the message, and the wizard stays.
    w->Seleccionar(4);
    w->AE_ItemEXProyect();
    w->TxCan(0)->setText("99");
    Marca(*w, 5, 99);
    Marca(*w, 7, 99);
    w->Seleccionar(3);
    w->AE_ItemEXProyect();
    w->TxCan(0)->setText("99");
    ASSERT_EQ(D().Coleccion.NumProblemas, 396);
    D().Arbol[7].Cantidad = 204;  // 501 in all
    w->RECUENTA();
    w->CmdNext_Click();
    EXPECT_EQ(w->PasoActual(), 4);
    ASSERT_EQ(mensajes.vistos.size(), 1u);
    const Tres demasiados{
        "Too much problems. (Maximum is 500)",
        "La cantidad de problemas es superior a 500.\r\n"
        "Por favor reduzca la cantidad de problemas o cree varias colecciones \r\n"
        "con cantidades menores de problemas.",
        "Die Anzahl der Aufgaben ist größer als 500.\r\n"
        "Bitte verringern Sie die Anzahl der Aufgaben oder erstellen Sie mehrere Arbeitsblätter \r\n"
        "mit weniger Aufgaben."};
    EXPECT_EQ(QString::fromStdString(platform::Cp1252ToUtf8(mensajes.vistos[0].texto)), demasiados());

    // Questions and Exercises types ticked in one topic (Bases unticked): the proposed title.
    w->ItemCHK_Click(5);
    w->ItemCHK_Click(7);
    w->CmdNext_Click();
    ASSERT_EQ(w->PasoActual(), 5);
    EXPECT_EQ(w->TxTITULO()->text(), (Tres{"Problems of Acids", "Problemas de Acids", "Aufgaben zu Acids"}()));

    // The page-number lists.
    auto* combo1 = w->findChild<QComboBox*>("Combo1");
    auto* combo2 = w->findChild<QComboBox*>("Combo2");
    ASSERT_TRUE(combo1 && combo2);
    const std::vector<Tres> lugares{{"Top", "Arriba", "Oben"}, {"Bottom", "Abajo", "Unten"}};
    const std::vector<Tres> alineaciones{{"Left", "Izquierda", "Links"},
                                         {"Center", "Centro", "Mitte"},
                                         {"Right", "Derecha", "Rechts"},
                                         {"Odd right - even left", "Interior", "Ungerade rechts - gerade links"},
                                         {"Odd left - even right", "Exterior", "Ungerade links - gerade rechts"}};
    ASSERT_EQ(combo1->count(), 2);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(combo1->itemText(i), lugares[i]());
    ASSERT_EQ(combo2->count(), 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(combo2->itemText(i), alineaciones[i]());
    // The longest entry can be read whole in the closed list.
    for (QComboBox* c : {combo1, combo2}) EXPECT_LE(c->sizeHint().width(), c->width()) << c->objectName().toStdString();
    // The translated entries still give the page-number codes.
    combo1->setCurrentIndex(0);
    combo2->setCurrentIndex(2);
    EXPECT_EQ(D().Coleccion.PosNumPag, 1);  // top right
    combo1->setCurrentIndex(1);
    combo2->setCurrentIndex(4);
    EXPECT_EQ(D().Coleccion.PosNumPag, 13);  // bottom, odd left - even right

    while (w->PasoActual() < 7) w->CmdNext_Click();
    EXPECT_EQ(w->TextoNext(), (Tres{"Finish", "Finalizar", "Fertig stellen"}()));
    w->CmdBack_Click();
    EXPECT_EQ(w->TextoNext(), siguiente());
    w->CmdCancel_Click();
}

// Each default title word with its joiner.
TEST_F(TextosAsistente, ProposedTitleWords) {
    auto& d = D();
    d.NumItemsArbol = 3;
    d.Arbol[1].Clase = wizard::ClaseAsignatura;
    d.Arbol[1].Nombre = "Chemistry";
    d.Arbol[2].Clase = wizard::ClaseTema;
    d.Arbol[2].Nombre = "Acids";
    d.Arbol[3].Marcado = true;
    const struct {
        int clase;
        Tres titulo;
    } casos[] = {
        {wizard::ClaseCuestiones, {"Questions of Acids", "Cuestiones de Acids", "Fragen zu Acids"}},
        {wizard::ClaseEjercicios, {"Exercises of Acids", "Ejercicios de Acids", "Übungen zu Acids"}},
        {wizard::ClaseProblemas, {"Problems of Acids", "Problemas de Acids", "Aufgaben zu Acids"}},
        {wizard::ClaseTeoria, {"Theory of Acids", "Temas de teoría de Acids", "Theorie zu Acids"}},
    };
    for (const auto& c : casos) {
        d.Arbol[3].Clase = static_cast<std::int16_t>(c.clase);
        EXPECT_EQ(QString::fromStdString(platform::Cp1252ToUtf8(wizard::GetDefaultTitle(d))), c.titulo());
    }
}

// The wizard's answers previews carry the build language's word; the properties dialog,
// which has only English texts, keeps the English pictures.
TEST_F(TextosAsistente, PreviewPicturesOfTheLanguage) {
    QWidget ventana;
    wizard::EditoresColeccion asistente(wizard::Ventana::Asistente, &ventana);
    wizard::EditoresColeccion propiedades(wizard::Ventana::Propiedades, &ventana);
    const bool ingles = document::kIdioma == document::Idioma::ENG;
    for (int i : {1, 2}) {
        const QImage a = asistente.Image5[i].toImage(), p = propiedades.Image5[i].toImage();
        EXPECT_EQ(a == p, ingles) << i;
        EXPECT_EQ(p, wizard::ImagenVistaPrevia(i, document::Idioma::ENG).toImage()) << i;
    }
    // Pictures without words are the same in every language.
    EXPECT_EQ(asistente.Image5[12].toImage(), propiedades.Image5[12].toImage());
}

// The German wizard names the answers with the page's word ("Ergebnis", "Ergebnisse"),
// never with another; its previews carry the page's heading of the gathered answers.
TEST_F(TextosAsistente, AnswersCarryThePagesWord) {
    std::vector<const char*> aleman;
    for (const wizard::TextoControl& t : wizard::TextosControles()) aleman.push_back(t.texto.deu);
    for (const document::Texto* t : {&wizard::textos::CajaSoluciones, &wizard::textos::CajaNumeros,
                                     &wizard::textos::CajaTipos, &wizard::textos::PalabraSoluciones})
        aleman.push_back(t->deu);
    for (const char* t : aleman) {
        const std::string texto = t;
        EXPECT_EQ(texto.find("L\xF6sung"), std::string::npos) << platform::Cp1252ToUtf8(texto);
    }
    // The previews' word and the page's heading, each against the words a reader of the
    // page sees in every language.
    for (const document::Texto* t : {&wizard::textos::PalabraSoluciones, &document::textos::Soluciones}) {
        EXPECT_STREQ(t->eng, "Answers");
        EXPECT_STREQ(t->esp, "Soluciones");
        EXPECT_STREQ(t->deu, "Ergebnisse");
    }
}

// The kind icons carry the initial of the kind's word in the build language.
TEST_F(TextosAsistente, KindIconsCarryTheInitialOfTheirWord) {
    const struct {
        int clase;
        Tres letra;
    } casos[] = {
        {wizard::ClaseCuestiones, {"Q", "C", "F"}},  // Questions, Cuestiones, Fragen
        {wizard::ClaseEjercicios, {"E", "E", "Ü"}},  // Exercises, Ejercicios, Übungen
        {wizard::ClaseProblemas, {"P", "P", "A"}},   // Problems, Problemas, Aufgaben
        {wizard::ClaseTeoria, {"T", "T", "T"}},      // Theory, Temas de teoría, Theorie
    };
    for (const auto& c : casos) {
        EXPECT_EQ(wizard::LetraTipo(c.clase), c.letra()) << c.clase;
        // The letter is drawn: white ink on the coloured square.
        const QImage icono = wizard::ImagenTipo(c.clase);
        int blanco = 0;
        for (int y = 0; y < icono.height(); ++y)
            for (int x = 0; x < icono.width(); ++x)
                if (qAlpha(icono.pixel(x, y)) == 255 && qGray(icono.pixel(x, y)) > 200) ++blanco;
        EXPECT_GT(blanco, 3) << c.clase;
    }
}

// Every caption of every step is read whole in the build language; the first step, the
// topics and the two settings steps are photographed where CHEMSHEETS_SHOTS points
// (wizard_step<N>_<language>.png).
TEST_F(TextosAsistente, EveryStepReadsWhole) {
    generators::NumBUILT_CODE = 0;  // the shipped catalogue
    almacen.set("Test App", "Wizard", "Showavan", "S");
    auto w = Abre();
    w->show();
    for (int paso = 1; paso <= 7; ++paso) {
        ASSERT_EQ(w->PasoActual(), paso);
        if (paso == 2) w->ImageASIG_Click(1);
        if (paso == 3) {  // arriving through Back shows the warning
            w->CmdNext_Click();
            w->CmdBack_Click();
        }
        if (paso == 4) {
            auto& d = D();
            int tipo = 0;
            for (int i = 2; i <= d.NumItemsArbol && tipo == 0; ++i)
                if (!d.Arbol[i].EsCarpeta && d.Arbol[i].Clase == wizard::ClaseEjercicios) tipo = i;
            ASSERT_NE(tipo, 0);
            for (int i = 2; i <= d.NumItemsArbol; ++i)
                if (d.Arbol[i].EsCarpeta && d.Arbol[i].Expandido) w->HeadIMG_DblClick(i);
            for (int i = tipo; i >= 2; --i)
                if (d.Arbol[i].EsCarpeta) {
                    w->HeadIMG_DblClick(i);
                    break;
                }
            Marca(*w, tipo, 12);
        }
        BotonesAlDia(*w);
        EXPECT_EQ(texts_fit::TextosCortados(*w), std::vector<std::string>{}) << "step " << paso;
        if (paso == 1 || paso == 4 || paso == 5 || paso == 6)
            texts_fit::GuardaFoto(
                *w, QStringLiteral("wizard_step%1_%2.png").arg(paso).arg(QString(document::IDIOMA).toLower()));
        if (paso < 7) w->CmdNext_Click();
    }
    w->CmdCancel_Click();
}

}  // namespace
