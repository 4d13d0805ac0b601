#include "analysis/bunseki.h"
#include "analysis/clusters.h"
#include "analysis/eyes.h"
#include "analysis/influence.h"
#include "analysis/life.h"
#include "analysis/strings.h"
#include "analysis/territory.h"

void dame_set() {}
void ziKazu_set() {}

void bunseki() {
    seiryoku_set(0);
    dame_set();
    zi_set(0);
    grup_zi_set();
    aiteG_set();
    mureset_sub1();
    mureValid_set();
    mure_isikazu_set();
    irome_set();
    me_set();
    mureset_sub2();
    mure_irome_set();
    sikatu_set();
    G_rio_set();
    seiryoku_set(1);
    zi_set(1);
    ziKazu_set();
    // The evaluation is the last step.
}
