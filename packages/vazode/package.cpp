// The vazode package holds pictures only; its resources register themselves when it is loaded.
