// The open save: the model's document, the file it came from, and the
// export the pages read, taken again after every change.
import type { Document, LoadVerdict, QuorvaneModule } from "../model";
import type { SaveExport } from "../page";
import type { OpenedFile } from "../files/FileAccess";

export interface SaveLanguage {
  language: string;
  said: boolean;
  possible: string[];
}

export class Session {
  private exported: SaveExport | null = null;

  private constructor(
    readonly doc: Document,
    readonly file: Omit<OpenedFile, "bytes">,
    readonly loaded: LoadVerdict,
    // The bytes the file holds as far as the page knows: as read, then as
    // last written; what a write keeps as the backup.
    public bytesOnDisk: Uint8Array,
  ) {}

  // The document of a file the model took, or the load's verdict why not.
  static open(model: QuorvaneModule, file: OpenedFile): Session | LoadVerdict {
    const doc = new model.Document();
    const verdict: LoadVerdict = JSON.parse(doc.load(file.bytes));
    if (!verdict.taken) {
      doc.delete();
      return verdict;
    }
    return new Session(doc, { name: file.name, handle: file.handle }, verdict, file.bytes);
  }

  save(): SaveExport {
    this.exported ??= JSON.parse(this.doc.exportJson());
    return this.exported!;
  }

  changed(): void {
    this.exported = null;
  }

  language(): SaveLanguage {
    return JSON.parse(this.doc.language());
  }

  close(): void {
    this.doc.delete();
  }
}
