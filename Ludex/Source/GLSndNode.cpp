#include "GLSndNode.h"

GLPRSNode::~GLPRSNode() {
    while (members != nullptr) {
        GLSndNode* m = members;
        members = static_cast<GLSndNode*>(m->next);
        delete m;
    }
}

void GLPRSNode::AddMember(GLSndNode* s) {
    s->prev = nullptr;
    s->next = members;
    if (members != nullptr)
        members->prev = s;
    members = s;
    ++count;
}

GLSndNode* GLPRSNode::Member(int i) const {
    GLSndNode* m = members;
    for (; m != nullptr && i > 0; --i)
        m = static_cast<GLSndNode*>(m->next);
    return m;
}
