#pragma once
#include "platform/Form.h"
class Form2 : public platform::Form {
    Q_OBJECT
public:
    Form2();
    void Form_Load() override;
    void Form_Resize() override;
};
