#error this header is never compiled
