/*
 * Tests the Qt wizard that sets up a worksheet: which of its seven steps it walks through, how it
 * fills the document's topic tree from a catalogue, how it keeps amounts in range, and how it
 * writes back to or restores the document on Finish, Cancel or close. Each test installs a
 * catalogue, opens a `FrmWizard` over a recording settings store and message box, and drives it
 * through its handler methods or through real Qt mouse, wheel and key events. Results are read
 * from the shared document returned by `document::Actual()`, which `SetUp` resets before every
 * test, and from what the recorders kept. Several tests depend on a tree built in a fixed order:
 * node 1 is the chosen subject, then each topic folder followed by its types.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <string>
#include <vector>

#include "document/doc_fixtures.h"
#include "support/fake_surface.h"
#include "wizard/frm_wizard.h"
#include "wizard/topic_tree.h"
#include "wizard_fixtures.h"
#include "wizard/qt/see_through.h"
#include "wizard/qt/texts_fit.h"

namespace {

using wizard::FrmWizard;
using wizard_test::AlmacenGrabador;
using wizard_test::BotonesAlDia;
using wizard_test::CatalogoDePrueba;
using wizard_test::Entrada;
using wizard_test::MensajesGrabador;
using wizard_test::Registro;

using wizard_test::Tipo;

// Chemistry: Acids (nodes 2..5) with a Questions, an Exercises and a Problems type;
// Bases (6..9) with three Exercises types. Physics: one type.
std::vector<std::string> Catalogo() {
    // Built in this order, the tree for Chemistry numbers the subject 1, Acids 2 with types 3 to
    // 5, and Bases 6 with types 7 to 9. The amount editor test shows that the last number of a
    // type is its item limit: 12 for "Acid questions".
    return {
        Entrada("MOD_A", Tipo("010", "000", "Chemistry", "Acids", "", 5, 0, 0)),
        Entrada("MOD_A", Tipo("010", "010", "Chemistry", "Acids", "Acid questions", 1, 3, 12, "Short questions")),
        Entrada("MOD_A", Tipo("010", "020", "Chemistry", "Acids", "Name acids", 2, 5, 20, "&DPHarder and harder")),
        Entrada("MOD_A", Tipo("010", "030", "Chemistry", "Acids", "Acid problems", 3, 6, 0)),
        Entrada("MOD_A", Tipo("020", "000", "Chemistry", "Bases", "", 5, 0, 0)),
        Entrada("MOD_A", Tipo("020", "010", "Chemistry", "Bases", "Name bases", 2, 7, 20)),
        Entrada("MOD_A", Tipo("020", "020", "Chemistry", "Bases", "Formulas of bases", 2, 8, 20)),
        Entrada("MOD_A", Tipo("020", "030", "Chemistry", "Bases", "Mixed bases", 2, 9, 20)),
        Entrada("PHYS", Tipo("001", "000", "Physics", "Motion", "", 5, 0, 0)),
        Entrada("PHYS", Tipo("001", "010", "Physics", "Motion", "Speed", 2, 1, 10)),
    };
}

// Fixture shared by every test. It keeps the recorders the wizard writes to, plus helpers that
// open the wizard and bring it to the topics step.
class Asistente : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test builds real widgets, so without a QApplication the test is skipped rather than
        // failed.
        if (!wizard_test::HayWidgets()) GTEST_SKIP() << "no QApplication in this process";
        // Resets the shared document so that the tree, the collection and the accepted flag from
        // an earlier test cannot leak in.
        wizard_test::DocLimpio();
    }
    // Each call builds a new wizard over the same recorders, so remembered settings and recorded
    // messages carry over between wizards within one test.
    std::unique_ptr<FrmWizard> Abre() { return std::make_unique<FrmWizard>(almacen, mensajes, "Test App"); }
    // Stores a remembered wizard setting under the section the wizard reads: "Test App", then
    // "Wizard".
    void Recuerda(const char* clave, const char* valor) { almacen.set("Test App", "Wizard", clave, valor); }
    static document::Documento& D() { return document::Actual(); }

    // From wherever the wizard is to step 4 with the first subject chosen.
    static void HastaArbol(FrmWizard& w, int asignatura = 1) {
        // The guard stops after eight moves, so a wizard that never reaches step 4 fails the
        // assertion below instead of looping forever.
        for (int guard = 0; guard < 8 && w.PasoActual() != 4; ++guard) {
            // Next stays disabled on step 2 until a subject is picked, so one is chosen there, but
            // only if none is chosen yet.
            if (w.PasoActual() == 2 && w.AsignaturaElegida().empty()) w.ImageASIG_Click(asignatura);
            w.CmdNext_Click();
        }
        ASSERT_EQ(w.PasoActual(), 4);
    }
    // Sends the same down, up and click sequence a real tick produces. It then types the amount
    // into editor 0, which applies to the item the tick selected.
    static void Marca(FrmWizard& w, int nodo, int cantidad) {
        w.ItemCHK_MouseDown(nodo);
        w.ItemCHK_MouseUp(nodo);
        w.ItemCHK_Click(nodo);
        w.TxCan(0)->setText(QString::number(cantidad));
    }

    // Records the keys written (`escritas`) and serves the stored values (`valores`), so tests can
    // check what Finish saved and that Cancel saved nothing.
    AlmacenGrabador almacen;
    // Records every message shown, with its text, title, icon and buttons.
    MensajesGrabador mensajes;
};

TEST_F(Asistente, OpensWithTheDefaultsWhenNothingIsRemembered) {
    CatalogoDePrueba cat(Catalogo());
    // These values are set only to prove that opening the wizard replaces them with its defaults.
    D().Coleccion.Titulo = "old";
    D().Coleccion.ProIni = 40;
    auto w = Abre();
    EXPECT_EQ(w->PasoActual(), 1);
    EXPECT_TRUE(w->NextHabilitado());
    EXPECT_FALSE(w->BackHabilitado());
    const auto& c = D().Coleccion;
    EXPECT_TRUE(c.Ordena);
    EXPECT_EQ(c.PosSol, 1);
    EXPECT_EQ(c.ProPre, "");
    EXPECT_EQ(c.ProSuf, ")");
    EXPECT_EQ(c.PosNumPag, 11);
    EXPECT_EQ(c.ColResPro, 16777215);
    EXPECT_EQ(c.ProIni, 1);
    EXPECT_EQ(c.PagIni, 1);
    EXPECT_EQ(c.Titulo, "");
    EXPECT_EQ(w->Asignaturas(), (std::vector<std::string>{"Chemistry", "Physics"}));
    // With nothing remembered, the advanced steps 3, 5 and 6 are inactive.
    for (int k : {3, 5, 6}) EXPECT_FALSE(w->PasoActivo(k));
}

// Each case gives the remembered "Showini" and "Showavan" values and the steps expected in order.
// "Showini" adds step 1 and "Showavan" adds steps 3, 5 and 6.
TEST_F(Asistente, StepsFollowTheTwoBoxes) {
    CatalogoDePrueba cat(Catalogo());
    struct Caso {
        const char* inicio;
        const char* avanzadas;
        std::vector<int> pasos;
    } casos[] = {
        {"S", "N", {1, 2, 4, 7}},
        {"N", "N", {2, 4, 7}},
        {"S", "S", {1, 2, 3, 4, 5, 6, 7}},
        {"N", "S", {2, 3, 4, 5, 6, 7}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.inicio) + c.avanzadas);
        // The document and the store are both cleared per case, so each wizard starts only from
        // that case's two settings.
        wizard_test::DocLimpio();
        almacen.valores.clear();
        Recuerda("Showini", c.inicio);
        Recuerda("Showavan", c.avanzadas);
        auto w = Abre();
        std::vector<int> adelante{w->PasoActual()};
        while (w->PasoActual() < 7) {
            // Step 2 cannot be left without a subject, and step 4 cannot be left while the total
            // is zero. Both are checked before the case supplies them.
            if (w->PasoActual() == 2) {
                EXPECT_FALSE(w->NextHabilitado());
                w->ImageASIG_Click(1);
            }
            if (w->PasoActual() == 4) {
                EXPECT_FALSE(w->NextHabilitado());  // total 0
                Marca(*w, 3, 2);
            }
            ASSERT_TRUE(w->NextHabilitado());
            EXPECT_EQ(w->TextoNext(), "Next >");
            w->CmdNext_Click();
            adelante.push_back(w->PasoActual());
        }
        EXPECT_EQ(adelante, c.pasos);
        EXPECT_EQ(w->TextoNext(), "Finish");

        std::vector<int> atras{w->PasoActual()};
        while (w->BackHabilitado()) {
            w->CmdBack_Click();
            atras.push_back(w->PasoActual());
            EXPECT_TRUE(w->NextHabilitado());
            EXPECT_EQ(w->TextoNext(), "Next >");
        }
        // Back retraces exactly the forward path in reverse, skipping the same hidden steps.
        EXPECT_EQ(atras, std::vector<int>(c.pasos.rbegin(), c.pasos.rend()));
        // Back on the first shown step does nothing; it stays put.
        w->CmdBack_Click();  // nothing before the first step
        EXPECT_EQ(w->PasoActual(), c.pasos.front());
    }
}

// The two boxes take effect immediately: the wizard recomputes which steps exist from the current
// box values at each move.
TEST_F(Asistente, BoxesChangedOnTheWayApplyToTheNextMove) {
    CatalogoDePrueba cat(Catalogo());
    Recuerda("Showini", "N");
    auto w = Abre();
    ASSERT_EQ(w->PasoActual(), 2);
    EXPECT_FALSE(w->BackHabilitado());
    // Step 1 is hidden at opening, so Back starts disabled. Ticking the box enables it on step 2
    // without leaving the step.
    w->MarcaInicio(true);  // Back at once on step 2
    EXPECT_TRUE(w->BackHabilitado());
    w->CmdBack_Click();
    EXPECT_EQ(w->PasoActual(), 1);
    w->CmdNext_Click();
    w->ImageASIG_Click(1);
    w->MarcaAvanzadas(true);
    w->CmdNext_Click();
    EXPECT_EQ(w->PasoActual(), 3);
    // With every problem kind unticked on step 3, Next is disabled and a click on it leaves the
    // wizard on step 3.
    w->MarcaTipo(1, false);
    w->MarcaTipo(2, false);
    w->MarcaTipo(3, false);
    EXPECT_FALSE(w->NextHabilitado());
    w->CmdNext_Click();
    EXPECT_EQ(w->PasoActual(), 3);
    w->MarcaTipo(2, true);
    EXPECT_TRUE(w->NextHabilitado());
    w->CmdNext_Click();
    ASSERT_EQ(w->PasoActual(), 4);
    // Only the four Exercises types under their two topics.
    ASSERT_EQ(D().NumItemsArbol, 7);
    EXPECT_EQ(D().Arbol[3].Nombre, "Name acids");
}

// Checks the amount editor (box 0) and the items editor (box 1) of a ticked type, including how
// each one treats typed text that is out of range or not a number.
TEST_F(Asistente, AmountEditorKeepsAmountsInRange) {
    CatalogoDePrueba cat(Catalogo());
    auto w = Abre();
    HastaArbol(*w);
    // The full Chemistry tree: subject 1, two topics and six types make 9 nodes.
    ASSERT_EQ(D().NumItemsArbol, 9);

    // Ticking a Questions type shows amount 1 and 6 items at once.
    Marca(*w, 3, 1);
    EXPECT_EQ(w->ItemSeleccionado(), 3);
    EXPECT_TRUE(w->EditorVisible(0));
    EXPECT_TRUE(w->EditorVisible(1));
    EXPECT_EQ(w->TxCan(0)->text(), "1");
    // A Questions type shows an items editor that starts at 6, while amount and total read 1.
    EXPECT_EQ(w->TxCan(1)->text(), "6");
    EXPECT_EQ(D().Arbol[3].ItemsProblema, 6);
    EXPECT_EQ(w->TextoTotal(), "1");
    EXPECT_TRUE(w->NextHabilitado());
    EXPECT_EQ(w->TextoItems(), QString::fromUtf8("N\u00ba of question for each one"));
    EXPECT_EQ(w->Descripcion(), "Short questions");

    // For each case, the text is typed into the chosen box. The case then gives what the box shows
    // afterwards and the stored amount and item count.
    struct Caso {
        int caja;
        const char* texto;
        const char* muestra;
        int cantidad, items;
    } casos[] = {
        {0, "7", "7", 7, 6},    {0, "150", "7", 7, 6},    {0, "abc", "7", 7, 6}, {0, "0", "7", 7, 6},
        {0, "", "7", 7, 6},     {0, "99", "99", 99, 6},   {1, "30", "12", 99, 12}, // MaxItems of the type is 12
        {1, "3", "3", 99, 3},   {1, "100000", "100000", 99, 3},  // beyond 16 bits: nothing changes
    };
    // Cases run in order and each starts from the state the previous case left. Rejected input
    // shows the last accepted value: "150", "abc", "0" and "" all fall back to 7. The items box
    // clamps 30 to the type's limit of 12.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        w->TxCan(c.caja)->setText(c.texto);
        // The last case shows that text beyond the 16-bit range stays in the box unchanged, while
        // the stored count keeps its previous value of 3.
        EXPECT_EQ(w->TxCan(c.caja)->text(), c.muestra);
        EXPECT_EQ(D().Arbol[3].Cantidad, c.cantidad);
        EXPECT_EQ(D().Arbol[3].ItemsProblema, c.items);
    }
    w->TxCan(0)->setText("99");
    // Key 38 is Up and key 40 is Down. At 99 and at 1 the amount does not move past the ends, and
    // from 1 Up gives 2.
    w->TxCan_KeyDown(0, 38);  // Up on 99
    EXPECT_EQ(w->TxCan(0)->text(), "99");
    w->TxCan(0)->setText("1");
    w->TxCan_KeyDown(0, 40);  // Down on 1
    EXPECT_EQ(w->TxCan(0)->text(), "1");
    w->TxCan_KeyDown(0, 38);
    EXPECT_EQ(w->TxCan(0)->text(), "2");
    EXPECT_EQ(D().Arbol[3].Cantidad, 2);
    // The collection's problem count follows the ticked amounts as they change, not only at
    // Finish.
    EXPECT_EQ(D().Coleccion.NumProblemas, 2);

    // A Problems type has no items editor; a progressive type shows its marker.
    Marca(*w, 5, 4);
    EXPECT_FALSE(w->EditorVisible(1));
    // The Problems type has no items editor. The total adds its 4 to the 2 already on node 3: 6.
    EXPECT_EQ(w->TextoTotal(), "6");
    // Selecting without ticking shows the type's progressive marker and its description, but no
    // amount editor.
    w->Seleccionar(4);
    w->AE_ItemEXProyect();
    EXPECT_TRUE(w->ProgresivaVisible());
    EXPECT_EQ(w->Descripcion(), "Harder and harder");
    EXPECT_FALSE(w->EditorVisible(0));  // not ticked

    // Unticking keeps the amount but takes it out of the total.
    w->ItemCHK_Click(5);
    EXPECT_EQ(D().Arbol[5].Cantidad, 4);
    // Unticking keeps node 5's amount at 4 but drops it from the total: 6 becomes 2, then 0 after
    // node 3 is unticked.
    EXPECT_EQ(w->TextoTotal(), "2");
    w->ItemCHK_Click(3);
    EXPECT_EQ(w->TextoTotal(), "0");
    EXPECT_FALSE(w->NextHabilitado());
    EXPECT_EQ(D().Coleccion.NumProblemas, 0);
}

// The limit is 500 problems: 501 keeps the wizard on step 4 with one exclamation message, while
// exactly 500 is accepted.
TEST_F(Asistente, MoreThanFiveHundredProblemsStayOnTheTopics) {
    CatalogoDePrueba cat(Catalogo());
    auto w = Abre();
    HastaArbol(*w);
    for (int nodo : {3, 4, 5, 7, 8}) Marca(*w, nodo, 99);
    // Five types at 99 make 495, and node 9 at 6 brings the total to 501.
    Marca(*w, 9, 6);  // 501
    w->CmdNext_Click();
    EXPECT_EQ(w->PasoActual(), 4);
    ASSERT_EQ(mensajes.vistos.size(), 1u);
    EXPECT_EQ(mensajes.vistos[0].texto, "Too much problems. (Maximum is 500)");
    EXPECT_EQ(mensajes.vistos[0].titulo, "Test App");
    EXPECT_EQ(mensajes.vistos[0].icono, platform::Icon::Exclamation);
    EXPECT_EQ(mensajes.vistos[0].botones, platform::Buttons::Ok);
    // The rejected move proposes no title.
    EXPECT_EQ(w->TxTITULO()->text(), "");

    w->Seleccionar(9);
    w->AE_ItemEXProyect();
    // Node 9 is selected again so that editor 0 edits its amount: 495 + 5 = 500.
    w->TxCan(0)->setText("5");  // 500
    w->CmdNext_Click();
    EXPECT_EQ(w->PasoActual(), 7);
    EXPECT_EQ(mensajes.vistos.size(), 1u);
    EXPECT_EQ(D().Coleccion.NumProblemas, 500);
    // The ticked types span both topics and mix kinds, so the proposed title names the subject.
    EXPECT_EQ(D().Coleccion.Titulo, "Problems of Chemistry");
}

// A title is proposed when step 7 is entered only if the title box is empty. Text in the box is
// trimmed into the collection's title as it is typed.
TEST_F(Asistente, TitleProposedOnlyForAnEmptyBox) {
    CatalogoDePrueba cat(Catalogo());
    auto w = Abre();
    HastaArbol(*w);
    Marca(*w, 4, 3);
    w->CmdNext_Click();
    ASSERT_EQ(w->PasoActual(), 7);
    // One Exercises type under one topic yields a title naming both the kind and the topic.
    EXPECT_EQ(w->TxTITULO()->text(), "Exercises of Acids");
    EXPECT_EQ(D().Coleccion.Titulo, "Exercises of Acids");
    w->TxTITULO()->setText("  My sheet ");
    EXPECT_EQ(D().Coleccion.Titulo, "My sheet");
    w->CmdBack_Click();
    Marca(*w, 7, 1);  // another topic now, but the box is not empty
    w->CmdNext_Click();
    EXPECT_EQ(D().Coleccion.Titulo, "My sheet");
    // Emptying the box and finishing keeps the empty title; no proposal is made on Finish.
    w->TxTITULO()->setText("");
    w->CmdNext_Click();  // Finish
    EXPECT_TRUE(D().ColeccionAceptada);
    EXPECT_EQ(D().Coleccion.Titulo, "");
}

// Cancel and a window close both put the collection back as it was before the wizard opened, write
// no settings, and leave the tree's ticks and amounts in place.
TEST_F(Asistente, CancelRestoresTheSettingsButNotTheTree) {
    CatalogoDePrueba cat(Catalogo());
    D().Coleccion.NumProblemas = 12;
    D().Coleccion.Titulo = "Before";
    D().Coleccion.PosSol = 3;
    // Snapshot taken before opening, because the wizard changes the collection while it runs, as
    // the problem count of 3 checked below shows.
    const auto antes = D().Coleccion;
    auto w = Abre();
    HastaArbol(*w);
    Marca(*w, 3, 8);
    w->CmdNext_Click();
    w->TxTITULO()->setText("Changed");
    w->CmdCancel_Click();
    EXPECT_EQ(D().Coleccion, antes);
    EXPECT_FALSE(D().ColeccionAceptada);
    EXPECT_TRUE(D().Arbol[3].Marcado);
    EXPECT_EQ(D().Arbol[3].Cantidad, 8);
    EXPECT_TRUE(almacen.escritas.empty());
    EXPECT_EQ(w->result(), QDialog::Rejected);

    // Closed by the window manager on the topics step: the open worksheet keeps its
    // own problem count and title, as with Cancel.
    auto otra = Abre();
    HastaArbol(*otra);
    Marca(*otra, 4, 3);
    EXPECT_EQ(D().Coleccion.NumProblemas, 3);
    // The window must be shown so that `close()` goes through the window's close handling, as a
    // window manager close does.
    otra->show();
    otra->close();
    EXPECT_EQ(D().Coleccion, antes);
    EXPECT_FALSE(D().ColeccionAceptada);
    EXPECT_TRUE(almacen.escritas.empty());
}

// Going back to step 3 or step 2 and returning rebuilds the tree only if the kinds or the subject
// changed; otherwise the ticks and the total survive.
TEST_F(Asistente, TreeRebuiltOnlyWhenSubjectOrTypesChange) {
    CatalogoDePrueba cat(Catalogo());
    Recuerda("Showavan", "S");
    auto w = Abre();
    HastaArbol(*w);
    Marca(*w, 4, 5);
    // `Label1_30` is the warning on step 3. It shows only once a tree has been built.
    auto* aviso = w->findChild<QLabel*>("Label1_30");
    ASSERT_TRUE(aviso);
    EXPECT_TRUE(aviso->isHidden());
    w->CmdBack_Click();
    EXPECT_EQ(w->PasoActual(), 3);
    EXPECT_FALSE(aviso->isHidden());  // changing the types now loses the choices
    w->CmdNext_Click();  // nothing changed: the marks stay
    EXPECT_TRUE(D().Arbol[4].Marcado);
    EXPECT_EQ(w->TextoTotal(), "5");

    w->CmdBack_Click();
    w->MarcaTipo(3, false);
    w->CmdNext_Click();  // types changed: built anew
    // Dropping kind 3 removes "Acid problems", leaving 8 nodes, and the rebuilt tree has no ticks
    // and a zero total.
    ASSERT_EQ(D().NumItemsArbol, 8);
    EXPECT_FALSE(D().Arbol[4].Marcado);
    EXPECT_EQ(w->TextoTotal(), "0");
    EXPECT_FALSE(w->NextHabilitado());

    w->CmdBack_Click();
    w->CmdBack_Click();
    ASSERT_EQ(w->PasoActual(), 2);
    // Picking the second subject, Physics, gives a tree of subject, one topic and one type: 3
    // nodes.
    w->ImageASIG_Click(2);
    w->CmdNext_Click();
    w->CmdNext_Click();
    ASSERT_EQ(w->PasoActual(), 4);
    EXPECT_EQ(D().Arbol[1].Nombre, "Physics");
    EXPECT_EQ(D().NumItemsArbol, 3);
}

// Seven subjects named A to G, so picture k holds letter 'A' + k - 1. The cases show that Down
// from 2 gives 5 and from 5 wraps back to 2, so Up and Down move by three within a column and
// wrap. Left and Right wrap around the ends.
TEST_F(Asistente, SubjectKeysMoveThroughThePictures) {
    std::vector<std::string> entradas;
    for (const char* s : {"A", "B", "C", "D", "E", "F", "G"})
        entradas.push_back(Entrada("M", Tipo("001", "000", s, "T", "", 5, 0, 0)));
    CatalogoDePrueba cat(entradas);
    Recuerda("Showini", "N");
    struct Caso {
        int desde;  // 0: none chosen
        int tecla;
        Qt::KeyboardModifiers mods;
        int hasta;
    } casos[] = {
        {0, Qt::Key_Right, Qt::NoModifier, 1},   {0, Qt::Key_Left, Qt::NoModifier, 7},
        {7, Qt::Key_Right, Qt::NoModifier, 1},   {1, Qt::Key_Up, Qt::NoModifier, 7},
        {7, Qt::Key_Down, Qt::NoModifier, 1},    {2, Qt::Key_Down, Qt::NoModifier, 5},
        {5, Qt::Key_Down, Qt::NoModifier, 2},    {6, Qt::Key_Down, Qt::NoModifier, 3},
        {2, Qt::Key_Up, Qt::NoModifier, 5},      {3, Qt::Key_Up, Qt::NoModifier, 6},
        {4, Qt::Key_Tab, Qt::NoModifier, 5},     {4, Qt::Key_Tab, Qt::ShiftModifier, 3},
        {4, Qt::Key_PageUp, Qt::NoModifier, 3},  {4, Qt::Key_PageDown, Qt::NoModifier, 5},
        {4, Qt::Key_Home, Qt::NoModifier, 1},    {4, Qt::Key_End, Qt::NoModifier, 7},
    };
    // Each case opens a new wizard, which starts on step 2 because "Showini" is off and keeps no
    // earlier choice.
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.desde << " key " << c.tecla);
        auto w = Abre();
        ASSERT_EQ(w->PasoActual(), 2);
        if (c.desde) w->ImageASIG_Click(c.desde);
        EXPECT_TRUE(w->Form_KeyDown(c.tecla, c.mods));
        // Any of these keys also chooses a subject when none was chosen, so Next becomes enabled.
        EXPECT_EQ(w->AsignaturaElegida(), std::string(1, static_cast<char>('A' + c.hasta - 1)));
        EXPECT_TRUE(w->NextHabilitado());
    }
    auto w = Abre();
    w->ImageASIG_Click(3);
    // Return acts as Next. With advanced steps off, it goes from step 2 straight to step 4.
    w->Form_KeyDown(Qt::Key_Return, Qt::NoModifier);
    EXPECT_EQ(w->PasoActual(), 4);
    EXPECT_FALSE(w->Form_KeyDown(Qt::Key_Right, Qt::NoModifier));  // only on step 2
    EXPECT_EQ(w->AsignaturaElegida(), "C");
}

// One long topic of 30 Exercises types forces vertical scrolling. A second topic holds one type
// with a very long title to force horizontal scrolling.
TEST_F(Asistente, TreeRowsScrollAndFollowTheKeys) {
    std::vector<std::string> entradas{Entrada("M", Tipo("001", "000", "Long", "First", "", 5, 0, 0))};
    for (int i = 1; i <= 30; ++i)
        entradas.push_back(Entrada("M", Tipo("001", wizard_test::Num3(i).c_str(), "Long", "First",
                                          ("Type " + std::to_string(i)).c_str(), 2, i, 10)));
    entradas.push_back(Entrada("M", Tipo("002", "000", "Long", "Second", "", 5, 0, 0)));
    entradas.push_back(Entrada("M", Tipo("002", "001", "Long", "Second",
                                      "A problem type whose title is far too long to fit beside the tree on the topics step of this wizard", 3, 40, 0)));
    CatalogoDePrueba cat(entradas);
    auto w = Abre();
    HastaArbol(*w);
    // Subject, two topics and 31 types make 34 nodes.
    ASSERT_EQ(D().NumItemsArbol, 34);
    // Topics start collapsed: root and two topics fit.
    EXPECT_TRUE(w->VScroll1()->isHidden());
    w->Picture1_KeyDown(40);
    EXPECT_EQ(w->ItemSeleccionado(), 2);
    w->Picture1_KeyDown(13);  // open "First": 33 rows
    EXPECT_FALSE(w->VScroll1()->isHidden());
    // Opening "First" shows 33 rows: subject, First, 30 types and Second. Because 21 rows fit, the
    // bar's maximum is 12.
    EXPECT_EQ(w->VScroll1()->maximum(), 33 - 21);

    // The selection walks down past the bottom and the view follows, a row at a time.
    for (int i = 0; i < 25; ++i) w->Picture1_KeyDown(39);
    // Key 39 moves the selection one visible row down: 25 presses from node 2 reach node 27.
    EXPECT_EQ(w->ItemSeleccionado(), 27);
    // The vertical offset counts rows and is negative when the view is scrolled down.
    EXPECT_LT(w->DesplazamientoV(), 0);
    const auto& filas = w->Picture1()->filas;
    for (const auto& f : filas) {
        if (f.nodo == 27) {
            EXPECT_LE(f.etiqueta.bottom(), w->Picture1()->height());
        }
    }

    // The wheel moves one row a notch and stops at the ends.
    const int v = w->DesplazamientoV();
    // One notch of +120 scrolls one row back toward the top. The offset is clamped to the range
    // from 0 down to -12.
    w->MouseWheel(120);
    EXPECT_EQ(w->DesplazamientoV(), v + 1);
    for (int i = 0; i < 40; ++i) w->MouseWheel(120);
    EXPECT_EQ(w->DesplazamientoV(), 0);
    for (int i = 0; i < 40; ++i) w->MouseWheel(-120);
    EXPECT_EQ(w->DesplazamientoV(), -(33 - 21));

    // Closing the folder makes everything fit: the view draws from the top again.
    w->HeadIMG_DblClick(2);
    EXPECT_TRUE(w->VScroll1()->isHidden());
    EXPECT_EQ(w->DesplazamientoV(), 0);
    // Opened again, it shows from the top with the bar at its top.
    w->HeadIMG_DblClick(2);
    EXPECT_FALSE(w->VScroll1()->isHidden());
    EXPECT_EQ(w->DesplazamientoV(), 0);
    EXPECT_EQ(w->VScroll1()->value(), 0);
    EXPECT_EQ(w->Picture1()->filas.front().y, 0);
    w->HeadIMG_DblClick(2);
    // Right and Left skip rows hidden under the closed folder.
    w->Seleccionar(2);
    w->Picture1_KeyDown(39);
    // From node 2 with its folder closed, key 39 goes straight to node 33, skipping hidden nodes 3
    // to 32. Node 33 is then the last visible row.
    EXPECT_EQ(w->ItemSeleccionado(), 33);
    w->Picture1_KeyDown(39);
    EXPECT_EQ(w->ItemSeleccionado(), 33);  // the last row
    w->Picture1_KeyDown(37);
    EXPECT_EQ(w->ItemSeleccionado(), 2);

    // The long title, once shown, widens the horizontal range.
    EXPECT_TRUE(w->HScroll1()->isHidden());
    w->HeadIMG_DblClick(33);
    ASSERT_FALSE(w->HScroll1()->isHidden());
    // The horizontal bar appears only while the long title is on a visible row. It goes away again
    // when that row is hidden.
    EXPECT_GT(w->HScroll1()->maximum(), 16);
    // Collapsing the root hides every other row.
    w->PMImg_MouseDown(1, Qt::LeftButton);
    EXPECT_EQ(w->Picture1()->filas.size(), 1u);
    EXPECT_TRUE(w->HScroll1()->isHidden());
}

// Presses, releases and double clicks on the rows reach the right handlers.
TEST_F(Asistente, MouseOnTheTreeRows) {
    CatalogoDePrueba cat(Catalogo());
    auto w = Abre();
    HastaArbol(*w);
    auto* lienzo = w->Picture1();
    // Finds the drawn row of a node. If the node is not shown, it reports a failure and returns an
    // empty row so that the test can continue.
    auto fila = [&](int nodo) {
        for (const auto& f : lienzo->filas)
            if (f.nodo == nodo) return f;
        ADD_FAILURE() << "row of node " << nodo << " not shown";
        return wizard::LienzoArbol::Fila{};
    };
    // Mouse events are sent directly to the tree canvas. A release carries no held buttons, as a
    // real release does.
    auto envia = [&](QEvent::Type tipo, QPoint p, Qt::MouseButton b = Qt::LeftButton) {
        QMouseEvent e(tipo, QPointF(p), lienzo->mapToGlobal(QPointF(p)), b,
                      tipo == QEvent::MouseButtonRelease ? Qt::NoButton : b, Qt::NoModifier);
        QCoreApplication::sendEvent(lienzo, &e);
    };
    auto clic = [&](QPoint p) {
        envia(QEvent::MouseButtonPress, p);
        envia(QEvent::MouseButtonRelease, p);
    };
    // Same event order Qt delivers for a real double click: press, release, double click, release.
    auto dobleClic = [&](QPoint p) {
        clic(p);
        envia(QEvent::MouseButtonDblClick, p);
        envia(QEvent::MouseButtonRelease, p);
    };

    // The expander opens "Acids"; a right press only selects.
    envia(QEvent::MouseButtonPress, fila(2).expansor.center());
    EXPECT_TRUE(D().Arbol[2].Expandido);
    // A right press on an expander selects the row but does not open it.
    envia(QEvent::MouseButtonPress, fila(6).expansor.center(), Qt::RightButton);
    EXPECT_FALSE(D().Arbol[6].Expandido);
    EXPECT_EQ(w->ItemSeleccionado(), 6);

    // A click on a check picture selects and ticks; a double click there ticks once.
    clic(fila(3).casilla.center());
    EXPECT_EQ(w->ItemSeleccionado(), 3);
    EXPECT_TRUE(D().Arbol[3].Marcado);
    EXPECT_EQ(w->TextoTotal(), "1");
    // The row was ticked by the click above. The double click's first press and release untick it,
    // and the double click event must not tick it back.
    dobleClic(fila(3).casilla.center());
    EXPECT_FALSE(D().Arbol[3].Marcado);
    EXPECT_EQ(w->TextoTotal(), "0");
    // Press on the check and release elsewhere: no tick.
    envia(QEvent::MouseButtonPress, fila(5).casilla.center());
    envia(QEvent::MouseButtonRelease, fila(5).etiqueta.center());
    EXPECT_FALSE(D().Arbol[5].Marcado);

    // A double click on a label ticks the type; on a folder it opens or closes it.
    dobleClic(fila(4).etiqueta.center());
    EXPECT_EQ(w->ItemSeleccionado(), 4);
    EXPECT_TRUE(D().Arbol[4].Marcado);
    EXPECT_TRUE(w->EditorVisible(0));
    // Double clicks on a folder picture or on a folder label open or close the folder. Closing
    // Acids leaves 3 rows, and opening Bases gives 6.
    dobleClic(fila(2).carpeta.center());
    EXPECT_FALSE(D().Arbol[2].Expandido);
    EXPECT_EQ(lienzo->filas.size(), 3u);
    dobleClic(fila(6).etiqueta.center());
    EXPECT_TRUE(D().Arbol[6].Expandido);
    EXPECT_EQ(lienzo->filas.size(), 6u);
}

// The whole road: the wizard finished with two problem types, then the worksheet built
// from what it left, through the real catalogue and generators.
TEST_F(Asistente, FinishedWizardBuildsThatWorksheet) {
    // Uses no test catalogue, so the wizard reads the real one. A recording view, a fake surface,
    // a row page composer and a fixed seed make the generated worksheet repeatable.
    auto& d = D();
    doc_test::VistaGrabadora vista;
    testing_support::FakeSurface pantalla;
    d.FijaVista(&vista);
    d.Pantalla = &pantalla;
    d.ComponePagina = doc_test::PaginaDeFilas{};
    d.Semillas.Semilla(4321);
    generators::NumBUILT_CODE = 0;

    auto w = Abre();
    HastaArbol(*w);
    ASSERT_GT(d.NumItemsArbol, 4);
    // Open every topic and tick the first two problem types.
    for (int i = 1; i <= d.NumItemsArbol; ++i)
        if (d.Arbol[i].Clase == 5 && !d.Arbol[i].Expandido) w->HeadIMG_DblClick(i);
    // Takes the first two nodes whose kind is 1 to 4 in tree order, which are problem types rather
    // than folders.
    std::vector<int> tipos;
    for (int i = 1; i <= d.NumItemsArbol && tipos.size() < 2; ++i)
        if (d.Arbol[i].Clase >= 1 && d.Arbol[i].Clase <= 4) tipos.push_back(i);
    ASSERT_EQ(tipos.size(), 2u);
    Marca(*w, tipos[0], 3);
    Marca(*w, tipos[1], 2);
    // Editor 1 belongs to the second type, the one selected last, and sets its items per problem
    // to 4.
    w->TxCan(1)->setText("4");
    w->CmdNext_Click();
    ASSERT_EQ(w->PasoActual(), 7);
    w->CmdNext_Click();
    EXPECT_EQ(w->result(), QDialog::Accepted);
    ASSERT_TRUE(d.ColeccionAceptada);
    EXPECT_EQ(d.Coleccion.NumProblemas, 5);
    // Finish writes these nine settings in this order.
    EXPECT_EQ(almacen.escritas, (std::vector<std::string>{"Ordena", "Solpos", "Propre", "Prosuf", "Pagpos", "Procol",
                                                          "Asignatura", "Showini", "Showavan"}));
    EXPECT_EQ(almacen.get("Test App", "Wizard", "Asignatura", ""), d.Arbol[1].Nombre);

    // The tree is turned into the document's variables before the worksheet is generated from
    // them.
    d.Arbol_to_Var();
    d.CrearColeccion(1);
    ASSERT_EQ(d.Coleccion.NumProblemas, 5);
    for (int i = 1; i <= 5; ++i) {
        const auto& p = d.Problemas[i];
        // Problems follow the ticked types in tree order: the first three come from the first type
        // and the last two from the second.
        const auto& tipo = d.Arbol[i <= 3 ? tipos[0] : tipos[1]];
        SCOPED_TRACE(i);
        EXPECT_EQ(p.Rutina, tipo.Rutina);
        EXPECT_EQ(p.Modulo, wizard::Recortado(tipo.Modulo));
        EXPECT_EQ(p.TotalTipo, i <= 3 ? 3 : 2);
        EXPECT_EQ(p.ItemsProblema, i <= 3 ? 6 : 4);
        EXPECT_FALSE(p.Enunciado.empty());
    }
    EXPECT_GT(d.NumBloques, 0);
    // The view, surface and page composer are detached so that later tests do not draw through
    // these local objects.
    d.FijaVista(nullptr);
    d.Pantalla = nullptr;
    d.ComponePagina = nullptr;
}

// With the shipped catalogue every subject picture, the tree of every subject with all
// its folders open, and the amount editor of a ticked type can be read whole.
TEST_F(Asistente, ShippedCatalogueFitsTheWindow) {
    // Zero built code makes the wizard load the shipped catalogue instead of a test one.
    generators::NumBUILT_CODE = 0;  // the wizard loads the shipped catalogue
    auto w = Abre();
    w->show();
    const auto asignaturas = w->Asignaturas();
    ASSERT_FALSE(asignaturas.empty());
    w->CmdNext_Click();
    ASSERT_EQ(w->PasoActual(), 2);
    // Every subject picture on step 2 must show its caption uncut.
    for (size_t a = 1; a <= asignaturas.size(); ++a) {
        w->ImageASIG_Click(static_cast<int>(a));
        EXPECT_EQ(texts_fit::TextosCortados(*w), std::vector<std::string>{}) << asignaturas[a - 1];
    }
    texts_fit::GuardaFoto(*w, "wizard_shipped_subjects.png");
    // For each subject, the wizard goes back to step 2, picks the subject and moves to step 4. It
    // opens every closed folder and ticks the first Questions or Exercises type found, so that the
    // amount editor shows too.
    for (size_t a = 1; a <= asignaturas.size(); ++a) {
        while (w->PasoActual() != 2) w->CmdBack_Click();
        w->ImageASIG_Click(static_cast<int>(a));
        w->CmdNext_Click();
        ASSERT_EQ(w->PasoActual(), 4) << asignaturas[a - 1];
        auto& d = D();
        int tipo = 0;
        // The node count does not change as folders open, because opening only changes which rows
        // are shown.
        for (int i = 2; i <= d.NumItemsArbol; ++i) {
            if (d.Arbol[i].EsCarpeta && !d.Arbol[i].Expandido) w->HeadIMG_DblClick(i);
            if (!d.Arbol[i].EsCarpeta && tipo == 0 && d.Arbol[i].Clase <= 2) tipo = i;
        }
        if (tipo != 0) Marca(*w, tipo, 3);
        EXPECT_EQ(texts_fit::TextosCortados(*w), std::vector<std::string>{}) << asignaturas[a - 1];
        texts_fit::GuardaFoto(*w, QString("wizard_shipped_tree%1.png").arg(a));
    }
    w->CmdCancel_Click();
}

// Every step shows its page and the drawn buttons follow the commands; pictures of the
// steps are written where WIZARD_SHOTS points, for looking at them.
TEST_F(Asistente, EveryStepDraws) {
    // "Showavan" is on so that all seven steps are visited in order. The loop goes 1 to 7 and
    // checks each one.
    CatalogoDePrueba cat(Catalogo());
    Recuerda("Showavan", "S");
    auto w = Abre();
    w->show();
    const QString carpeta = qEnvironmentVariable("WIZARD_SHOTS");
    for (int paso = 1; paso <= 7; ++paso) {
        if (paso == 2) w->ImageASIG_Click(1);
        if (paso == 4) {
            w->HeadIMG_DblClick(2);
            Marca(*w, 3, 4);
            Marca(*w, 4, 2);
        }
        // Page numbers on, so that their editors show too.
        if (paso == 5) w->findChild<QCheckBox*>("Check1")->setChecked(true);
        ASSERT_EQ(w->PasoActual(), paso);
        // Brings the drawn Back and Next labels up to date with the command state before they are
        // compared.
        BotonesAlDia(*w);
        auto* atras = w->findChild<QLabel*>("Label3_1");
        auto* siguiente = w->findChild<QLabel*>("Label3_2");
        ASSERT_TRUE(atras && siguiente);
        QImage img = w->grab().toImage();
        // The grabbed window must have this fixed size on every step.
        ASSERT_EQ(img.size(), QSize(768, 557));
        EXPECT_TRUE(w->Pagina(paso)->isVisible());
        EXPECT_EQ(atras->isEnabled(), w->BackHabilitado());
        EXPECT_EQ(siguiente->isEnabled(), w->NextHabilitado());
        EXPECT_EQ(siguiente->text(), w->TextoNext());
        // Every caption of the step can be read whole.
        EXPECT_EQ(texts_fit::TextosCortados(*w), std::vector<std::string>{}) << "step " << paso;
        // The settings' captions and the colour strip stand on the page's rules.
        if (paso >= 5) {
            // On the settings steps, captions and the colour strip must not cover the page's drawn
            // rules.
            EXPECT_EQ(see_through::TapanRayas(img, *w, *w->Pagina(paso)), std::vector<std::string>{}) << "step " << paso;
        }
        // Pictures are saved only when `WIZARD_SHOTS` names a folder.
        if (!carpeta.isEmpty()) img.save(QDir(carpeta).filePath(QString("wizard_step%1.png").arg(paso)));
        if (paso < 7) w->CmdNext_Click();
    }
    w->CmdCancel_Click();
}

// One double click on a folder's expander opens or closes it once: its press already
// does, and the double click that follows must not undo it.
TEST_F(Asistente, DoubleClickOnAnExpanderTogglesOnce) {
    CatalogoDePrueba cat(Catalogo());
    auto w = Abre();
    HastaArbol(*w);
    auto* lienzo = w->Picture1();
    auto expansor = [&](int nodo) {
        for (const auto& f : lienzo->filas)
            if (f.nodo == nodo) return f.expansor.center();
        ADD_FAILURE() << "row of node " << nodo << " not shown";
        return QPoint();
    };
    auto envia = [&](QEvent::Type tipo, QPoint p) {
        QMouseEvent e(tipo, QPointF(p), lienzo->mapToGlobal(QPointF(p)), Qt::LeftButton,
                      tipo == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(lienzo, &e);
    };
    // Sends a full double click on the node's expander. Only its first press should toggle the
    // folder.
    auto dobleClic = [&](int nodo) {
        const QPoint p = expansor(nodo);
        for (auto t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                       QEvent::MouseButtonRelease})
            envia(t, p);
    };
    ASSERT_FALSE(D().Arbol[2].Expandido);
    dobleClic(2);
    EXPECT_TRUE(D().Arbol[2].Expandido);
    // After Acids opens, six rows show, and the expander press also selects node 2.
    EXPECT_EQ(lienzo->filas.size(), 6u);  // root, Acids and its three types, Bases
    EXPECT_EQ(w->ItemSeleccionado(), 2);
    dobleClic(2);
    EXPECT_FALSE(D().Arbol[2].Expandido);
    EXPECT_EQ(lienzo->filas.size(), 3u);
}

// A message box over the tree takes the wheel away while it is up; once it is closed the
// wheel scrolls the tree again, without entering the step anew.
TEST_F(Asistente, WheelScrollsTheTreeAgainAfterTheTooManyMessage) {
    // One topic of 30 Problems types. Ticking six of them at 99 each exceeds the limit and brings
    // up the message.
    std::vector<std::string> entradas{Entrada("M", Tipo("001", "000", "Long", "First", "", 5, 0, 0))};
    for (int i = 1; i <= 30; ++i)
        entradas.push_back(Entrada("M", Tipo("001", wizard_test::Num3(i).c_str(), "Long", "First",
                                          ("Type " + std::to_string(i)).c_str(), 3, i, 0)));
    CatalogoDePrueba cat(entradas);

    // A box that is a real window: it takes the activation from the wizard while it is up.
    struct CajaReal : platform::MessageBoxes {
        FrmWizard* w = nullptr;
        int vistas = 0;
        bool asistenteInactivo = false;
        platform::Answer show(const std::string& t, const std::string&, platform::Icon, platform::Buttons,
                              bool) override {
            ++vistas;
            QWidget caja;
            caja.setWindowTitle(QString::fromStdString(t));
            caja.show();
            caja.activateWindow();
            // The wizard pointer is set right after construction, before any message can be shown.
            asistenteInactivo = testing_support::EsperaHasta([&] { return !w->isActiveWindow(); });
            caja.close();
            return platform::Answer::Ok;
        }
    } caja;
    auto w = std::make_unique<FrmWizard>(almacen, caja, "Test App");
    caja.w = w.get();
    w->show();
    w->activateWindow();
    ASSERT_TRUE(testing_support::EsperaHasta([&] { return w->isActiveWindow(); }));
    HastaArbol(*w);
    w->HeadIMG_DblClick(2);
    ASSERT_FALSE(w->VScroll1()->isHidden());
    // Six types at 99 each make 594, above the 500 limit.
    for (int nodo = 3; nodo <= 8; ++nodo) Marca(*w, nodo, 99);  // 594 problems
    // Selecting the subject row and updating the selection scrolls the view back to the top, so
    // any later movement is caused by the wheel alone.
    w->Seleccionar(1);
    w->ActualizaSeleccion();
    ASSERT_EQ(w->DesplazamientoV(), 0);

    w->CmdNext_Click();
    ASSERT_EQ(caja.vistas, 1);
    ASSERT_TRUE(caja.asistenteInactivo) << "the box never took the activation";
    EXPECT_EQ(w->PasoActual(), 4);
    w->activateWindow();
    ASSERT_TRUE(testing_support::EsperaHasta([&] { return w->isActiveWindow(); }));

    // One downward notch sent to the canvas after the message closes must scroll one row, even
    // though the wizard never re-entered step 4.
    QWheelEvent rueda(QPointF(50, 50), w->Picture1()->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(w->Picture1(), &rueda);
    EXPECT_EQ(w->DesplazamientoV(), -1);
    w->CmdCancel_Click();
}

}  // namespace
