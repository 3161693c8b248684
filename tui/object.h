#pragma once

// Root of the view hierarchy. destroy() is the one way to dispose of a view:
// it lets the object detach itself (shutDown) before it is deleted.
class TObject {
public:
    virtual ~TObject() = default;
    virtual void shutDown() {}

    static void destroy(TObject* o) {
        if (o) {
            o->shutDown();
            delete o;
        }
    }
};
