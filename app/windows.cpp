/*
 * Gathers the window headers of several subsystems in one place and registers each window type
 * with the forms registry.
 */
#include "app/windows.h"

#include "platform/Forms.h"
#include "printing/Form10.h"
#include "printing/Form12.h"
#include "sections/Feuille1.h"
#include "sections/Form2.h"
#include "sections/Form8.h"
#include "supportsection/Form4.h"
#include "tracing/Form1.h"
#include "view3d/Form6.h"
#include "view3d/Form7.h"
#include "view3d/Form9.h"

void appwindows::declareAll()
{
    forms::declare<Form1>();
    // Only Form4 is declared with a function, showForChosenSupport; the other windows pass just
    // their type.
    forms::declare<Form4>(&Form4::showForChosenSupport);
    forms::declare<Form2>();
    forms::declare<Form8>();
    forms::declare<Feuille1>();
    forms::declare<Form6>();
    forms::declare<Form7>();
    forms::declare<Form9>();
    forms::declare<Form10>();
    forms::declare<Form12>();
}
