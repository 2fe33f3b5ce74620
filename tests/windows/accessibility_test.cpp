// What a screen reader finds in each window: every control's role and name.
#include <QAbstractButton>
#include <QAccessible>
#include <QTest>

#include "support/window_rig.h"

namespace zarlin::testing {

class AccessibilityTest : public QObject {
  Q_OBJECT

  // "role name" for every accessible object below a window, in tree order.
  static QStringList Tree(QWidget* window) {
    QStringList found;
    // The lambda takes itself as its first argument so it can recurse. The walk is depth-first, so
    // each child is listed before its own children.
    const auto walk = [&found](const auto& self, QAccessibleInterface* node) -> void {
      for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        // A child the interface cannot supply adds no entry, and its subtree is not walked.
        if (child == nullptr) continue;
        found << QString::number(child->role(), 16) + " " + child->text(QAccessible::Name);
        self(self, child);
      }
    };
    // The window itself is not listed, only what lies below it.
    walk(walk, QAccessible::queryAccessibleInterface(window));
    return found;
  }
  // Builds the same "role name" text that Tree lists, so contains() matches an exact entry. For
  // example, Entry(QAccessible::Button, "OK") is the Button role in base 16, a space, then "OK".
  static QString Entry(QAccessible::Role role, const QString& name) {
    return QString::number(role, 16) + " " + name;
  }

 private slots:
  // Each face is a button named by its colour, whose description names the key that presses it.
  void colourFacesAreButtonsNamedByTheirColour() {
    WindowRig rig;
    // Pairs each colour with the description its face must give.
    const std::pair<ColourNumber, QString> keys[] = {{White, "Key 1"}, {Yellow, "Key 2"},
                                                     {Red, "Key 3"},   {Green, "Key 4"},
                                                     {Blue, "Key 5"},  {Black, "Key 6"}};
    for (const auto& [colour, key] : keys) {
      ColourWindow* window = rig.colourWindow(colour);
      // The window is shown before its tree is read.
      window->show();
      // The face's accessible name must equal the window's object name. On failure, the whole tree
      // is printed.
      QVERIFY2(Tree(window).contains(Entry(QAccessible::Button, window->objectName())),
               qPrintable(Tree(window).join(", ")));
      // findChild without a name returns the first QAbstractButton found, so this expects the face
      // to be the only button.
      auto* face = QAccessible::queryAccessibleInterface(window->findChild<QAbstractButton*>());
      QCOMPARE(face->text(QAccessible::Description), key);
    }
  }

  void countersExposeTheirValues() {
    WindowRig rig;
    rig.main.show();
    rig.game().NewGame();
    // Starts a game and makes one correct press. Round 2 and score 1 are then checked as static
    // texts.
    rig.game().JudgePress(rig.expected());
    const QStringList tree = Tree(&rig.main);
    QVERIFY2(tree.contains(Entry(QAccessible::StaticText, "2")), qPrintable(tree.join(", ")));
    QVERIFY(tree.contains(Entry(QAccessible::StaticText, "1")));
    // Finds the round counter by its object name.
    auto* round = QAccessible::queryAccessibleInterface(rig.main.findChild<QWidget*>("lblRoundValue"));
    QCOMPARE(round->text(QAccessible::Description), QString("Round"));
    // What Orca reads after the main window's caption as the player comes back to it.
    QCOMPARE(QAccessible::queryAccessibleInterface(&rig.main)->text(QAccessible::Description),
             QString("Round: 2, Score: 1"));
  }

  void everyDialogControlIsNamedByItsCaption() {
    WindowRig rig;
    // Opens Options through its menu action, so Existing() has a dialog to return.
    rig.trigger("G_Options");
    const QStringList options = Tree(rig.main.optionsDialog().Existing());
    for (const QString& entry :
         {Entry(QAccessible::Grouping, "Number Of Colors"), Entry(QAccessible::RadioButton, "2"),
          Entry(QAccessible::RadioButton, "6"), Entry(QAccessible::CheckBox, "Sequential Paterns"),
          Entry(QAccessible::EditableText, "Start Length:"),
          Entry(QAccessible::EditableText, "Delay (milliseconds):"),
          Entry(QAccessible::Button, "OK"), Entry(QAccessible::Button, "Cancel")}) {
      QVERIFY2(options.contains(entry), qPrintable(entry + " not in " + options.join(", ")));
    }

    const char* items[] = {"I_A_Zarlin", "I_A_Quorvel", "I_A_Author", "I_License"};
    // Triggers each item first, so each dialog exists before Existing() is read below.
    for (const char* item : items) rig.trigger(item);
    InfoDialogs& info = rig.main.infoDialogs();
    QWidget* withOk[] = {info.AboutZarlin.Existing(), info.AboutQuorvel.Existing(),
                         info.AboutAuthor.Existing(), info.License.Existing()};
    for (QWidget* dialog : withOk) {
      // On failure, the message names the dialog that lacks an "Ok" button.
      QVERIFY2(Tree(dialog).contains(Entry(QAccessible::Button, "Ok")), qPrintable(dialog->objectName()));
    }
    QVERIFY(Tree(info.AboutZarlin.Existing()).contains(Entry(QAccessible::Button, "Zarlin")));
    QVERIFY(Tree(info.AboutZarlin.Existing()).contains(Entry(QAccessible::StaticText, "Zarlin version 1.1")));
    rig.windows().ShowNotice(Notice::GameOver);
    QVERIFY(Tree(rig.notice(Notice::GameOver)).contains(Entry(QAccessible::StaticText, "Sorry, Game Over")));
    // An alert, which Orca reads whole, caption and text, as it becomes active.
    for (Notice notice : {Notice::GameOver, Notice::Win}) {
      // The AlertMessage role comes from the factory that the NoticeWindow constructor installs
      // once for its class.
      QCOMPARE(QAccessible::queryAccessibleInterface(rig.notice(notice))->role(), QAccessible::AlertMessage);
    }
  }
};

}  // namespace zarlin::testing

// Runs each private slot of AccessibilityTest as one test.
QTEST_MAIN(zarlin::testing::AccessibilityTest)
#include "accessibility_test.moc"
