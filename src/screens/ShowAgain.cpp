/*
 * Switches an object off and on, leaving it active even if it was hidden before.
 */
#include "screens/ShowAgain.h"

namespace Orvane {

void ShowAgain(eng::GameObject& object) {
  object.SetActive(false);
  object.SetActive(true);
}

}  // namespace Orvane
