/*
 * Keeps the openers in a map built on its first use, so registrations made before start-up do not
 * depend on the order in which files are initialized.
 */
#include "app/procedure_openers.h"

#include <map>
#include <string>

namespace app {
namespace {

std::map<std::string, ProcedureOpener>& Openers() {
  static std::map<std::string, ProcedureOpener> openers;
  return openers;
}

}  // namespace

void SetProcedureOpener(const char* radioButton, ProcedureOpener open) {
  Openers()[radioButton] = open;
}

ProcedureOpener FindProcedureOpener(const char* radioButton) {
  const auto found = Openers().find(radioButton);
  return found == Openers().end() ? nullptr : found->second;
}

}  // namespace app
