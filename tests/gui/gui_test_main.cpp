#include <gtest/gtest.h>

#include <QApplication>
#include <clocale>

// GUI tests run with a QApplication, on the offscreen platform unless told
// otherwise, in the user's locale with C number formatting, as the program.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  std::setlocale(LC_ALL, "");
  QApplication app(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
