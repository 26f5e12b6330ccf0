// The browser's own storage of the page (IndexedDB): the recent files and
// the backups kept before each write. Nothing of it leaves the device.
export interface RecentFile {
  name: string;
  time: number;
  // Where the File System Access API exists: the file itself, to read and
  // write again; elsewhere its bytes as they were last opened or written.
  handle?: FileSystemFileHandle;
  bytes?: Uint8Array;
}

export interface Backup {
  id?: number;
  name: string;
  time: number;
  bytes: Uint8Array;
}

const databaseName = "quorvane";
const recentStore = "recent";
const backupStore = "backups";

let opened: Promise<IDBDatabase> | undefined;

function database(): Promise<IDBDatabase> {
  opened ??= new Promise((resolve, reject) => {
    const request = indexedDB.open(databaseName, 1);
    request.onupgradeneeded = () => {
      request.result.createObjectStore(recentStore, { keyPath: "name" });
      request.result.createObjectStore(backupStore, { keyPath: "id", autoIncrement: true });
    };
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
  return opened;
}

async function inStore<T>(store: string, mode: IDBTransactionMode, work: (s: IDBObjectStore) => IDBRequest<T>): Promise<T> {
  const db = await database();
  return new Promise((resolve, reject) => {
    const transaction = db.transaction(store, mode);
    const request = work(transaction.objectStore(store));
    transaction.oncomplete = () => resolve(request.result);
    transaction.onerror = () => reject(transaction.error);
    transaction.onabort = () => reject(transaction.error);
  });
}

const recentKept = 10;

export async function recentFiles(): Promise<RecentFile[]> {
  const all = await inStore<RecentFile[]>(recentStore, "readonly", (s) => s.getAll());
  return all.sort((a, b) => b.time - a.time);
}

export async function keepRecent(file: RecentFile): Promise<void> {
  await inStore(recentStore, "readwrite", (s) => s.put(file));
  const stale = (await recentFiles()).slice(recentKept);
  for (const old of stale) await forgetRecent(old.name);
}

export async function forgetRecent(name: string): Promise<void> {
  await inStore(recentStore, "readwrite", (s) => s.delete(name));
}

export async function backups(): Promise<Backup[]> {
  const all = await inStore<Backup[]>(backupStore, "readonly", (s) => s.getAll());
  return all.sort((a, b) => a.time - b.time);
}

export async function keepBackup(backup: Backup): Promise<void> {
  await inStore(backupStore, "readwrite", (s) => s.add(backup));
}

export async function dropBackup(id: number): Promise<void> {
  await inStore(backupStore, "readwrite", (s) => s.delete(id));
}
