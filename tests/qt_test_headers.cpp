// The precompiled Qt headers of the Qt Test programs are built with this.
