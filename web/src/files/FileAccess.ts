// Reading and writing a save as the browser allows: the File System Access
// API where it exists (Chromium on a computer: the same file written back
// after asking once), else a file input and a download of the same name.
interface PermissionAsking {
  queryPermission?(options: { mode: "read" | "readwrite" }): Promise<PermissionState>;
  requestPermission?(options: { mode: "read" | "readwrite" }): Promise<PermissionState>;
}

interface FilePicking {
  showOpenFilePicker?(options?: object): Promise<FileSystemFileHandle[]>;
}

export interface OpenedFile {
  name: string;
  bytes: Uint8Array;
  handle?: FileSystemFileHandle;
}

export function canWriteBack(): boolean {
  return typeof (window as FilePicking).showOpenFilePicker === "function" && "createWritable" in FileSystemFileHandle.prototype;
}

// Null when the user closed the picker without a file.
export async function pickFile(): Promise<OpenedFile | null> {
  let handles: FileSystemFileHandle[];
  try {
    handles = await (window as FilePicking).showOpenFilePicker!({ multiple: false });
  } catch (error) {
    if (error instanceof DOMException && error.name === "AbortError") return null;
    throw error;
  }
  return fromHandle(handles[0]);
}

export async function fromHandle(handle: FileSystemFileHandle): Promise<OpenedFile> {
  const file = await handle.getFile();
  return { name: file.name, bytes: new Uint8Array(await file.arrayBuffer()), handle };
}

export async function fromFile(file: File): Promise<OpenedFile> {
  return { name: file.name, bytes: new Uint8Array(await file.arrayBuffer()) };
}

// A dropped file, with its handle where the browser gives one.
export async function fromDrop(transfer: DataTransfer): Promise<OpenedFile | null> {
  const item = [...transfer.items].find((entry) => entry.kind === "file");
  if (!item) return null;
  const withHandle = item as DataTransferItem & { getAsFileSystemHandle?(): Promise<FileSystemHandle | null> };
  const handlePromise = canWriteBack() && withHandle.getAsFileSystemHandle ? withHandle.getAsFileSystemHandle() : null;
  const file = item.getAsFile();
  const handle = handlePromise ? await handlePromise.catch(() => null) : null;
  if (handle && handle.kind === "file") return fromHandle(handle as FileSystemFileHandle);
  return file ? fromFile(file) : null;
}

// Asks the user once per file and visit; false when they refused.
export async function mayAccess(handle: FileSystemFileHandle, mode: "read" | "readwrite"): Promise<boolean> {
  const asking = handle as FileSystemFileHandle & PermissionAsking;
  if (!asking.queryPermission || !asking.requestPermission) return true;
  if ((await asking.queryPermission({ mode })) === "granted") return true;
  return (await asking.requestPermission({ mode })) === "granted";
}

export async function writeInto(handle: FileSystemFileHandle, bytes: Uint8Array): Promise<void> {
  const writable = await handle.createWritable();
  try {
    await writable.write(bytes as Uint8Array<ArrayBuffer>);
  } catch (error) {
    await writable.abort();
    throw error;
  }
  await writable.close();
}

export function download(name: string, bytes: Uint8Array): void {
  const url = URL.createObjectURL(new Blob([bytes as Uint8Array<ArrayBuffer>], { type: "application/octet-stream" }));
  const link = document.createElement("a");
  link.href = url;
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 60_000);
}
