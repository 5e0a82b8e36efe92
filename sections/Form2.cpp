#include "sections/Form2.h"
Form2::Form2() { setWindowTitle("Calcul des sections"); }
void Form2::Form_Load() {}
void Form2::Form_Resize() {}
